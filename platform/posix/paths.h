#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Paths as the kernel takes them. These functions throw FileError.
namespace ZURARADir::platform {

/// The reverse of FromUtf8. It refuses a NUL, and a unit that stands for no character and no byte.
std::string NativePath(std::wstring_view path);

/// What has that name; of a link, the link. Nothing when the caller can reach nothing there.
std::optional<struct stat> LookUp(const std::string& path);

/// The absolute path without ".", ".." and symbolic links, whether or not its end exists.
std::filesystem::path Resolve(const std::filesystem::path& path);

}  // namespace ZURARADir::platform
