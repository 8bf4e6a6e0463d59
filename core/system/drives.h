#pragma once

#include <cstdint>
#include <string>

namespace ZURARADir {

/// The root, such as "G:\", of the first free letter from the first character of `start` on, or
/// from A if that is empty. Empty when there is none, or when that character is not a drive letter.
std::wstring FindFreeDriveLetter(const std::wstring& start);

/// Whether the text begins with one of the letters A to Z, in either case.
bool IsDriveLetter(const std::wstring& text);

/// A name such as "NTFS"; empty after a failure.
bool GetVolumeFileSystemName(const std::wstring& root, std::wstring& name);

/// The space that the caller may use and, unless `total` is null, the size of the volume, in whole
/// units of 2^20 bytes. After a failure `available` is 0 and the total is left alone.
void GetVolumeMegabytes(const std::wstring& root, std::uint32_t& available, std::uint32_t* total);

}  // namespace ZURARADir
