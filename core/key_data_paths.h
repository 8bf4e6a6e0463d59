#pragma once

#include <cstdint>
#include <string>

/// The folders in which the archives with a default file live. Only the special folder above them
/// is created here; the functions raise ARC_E_SYSTEM when that cannot be had.
namespace ZURARADir {

/// Where a sub-path goes. Without one the result is the key-data folder with a closing separator;
/// with one and any other mode, the product folder.
enum class SubPath : std::uint32_t {
    Ignored = 0,
    InKeyDataFolder = 1,
    AfterProductFolder = 2,  ///< The sub-path brings its own opening separator.
};

std::wstring GetUserKeyDataPath(const std::wstring& subPath = {}, SubPath mode = SubPath::Ignored);
std::wstring GetAllUserKeyDataPath(const std::wstring& subPath, SubPath mode);
std::wstring GetSystemKeyDataPath(const std::wstring& subPath = {},
                                  SubPath mode = SubPath::Ignored);

}  // namespace ZURARADir
