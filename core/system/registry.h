#pragma once

#include <string>

#include "core/system/owners.h"
#include "platform/status.h"

/// Reading the registry, for the other system helpers. Text comes back as it is stored, unexpanded,
/// and a failure leaves it alone.
namespace ZURARADir {

platform::Win32Error OpenKey(HKEY parent, const std::wstring& path, REGSAM access, UniqueKey& key);

/// A value of the suite's own keys, which fits MAX_PATH characters with its terminator.
/// ERROR_MORE_DATA for a longer one, ERROR_INVALID_DATA for one that is not terminated text.
platform::Win32Error ReadShortText(HKEY root, const std::wstring& path, REGSAM access,
                                   const std::wstring& name, std::wstring& text);

/// A value of any length, terminated or not. E_FAIL when it is not text.
HRESULT ReadText(HKEY key, const std::wstring& name, std::wstring& text);

}  // namespace ZURARADir
