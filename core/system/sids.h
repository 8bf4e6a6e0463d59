#pragma once

#include <string>

namespace ZURARADir {

/// Whether a text is one SID and nothing more: its standard form in any case, or one of the
/// two-letter names such as "SY". Such a text is safe inside a descriptor or a registry path.
bool IsSidText(const std::wstring& text);

}  // namespace ZURARADir
