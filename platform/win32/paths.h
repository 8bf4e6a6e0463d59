#pragma once

#include <string>

namespace ZURARADir::platform {

/// See FileSystem::FullPath and FileSystem::FinalPath.
std::wstring FullPathOf(const std::wstring& path);
std::wstring FinalPathOf(const std::wstring& path);

/// The spelling to hand to Windows. The path of an archive may be within MAX_PATH while that of its
/// temporary file is not.
std::wstring SystemPath(const std::wstring& path);

}  // namespace ZURARADir::platform
