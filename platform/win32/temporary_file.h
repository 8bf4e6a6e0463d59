#pragma once

#include <string>

#include "platform/win32/handles.h"

/// The two halves of FileSystem::CreateTemporary.
namespace ZURARADir::platform {

/// A file with the permissions that its folder hands down.
UniqueHandle CreateNewFile(const std::wstring& path, DWORD attributes);

/// A file that can take the place of the original, or null.
UniqueHandle CreateReplacement(const std::wstring& path, const std::wstring& original,
                               DWORD attributes);

}  // namespace ZURARADir::platform
