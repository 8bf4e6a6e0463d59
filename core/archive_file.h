#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "platform/files.h"

/// Reading and writing an archive's file. Unless they say otherwise, these raise ARC_E_FILE_IO for
/// a file that is in use and ARC_E_FAILED for any other failure. Paths are full paths.
namespace ZURARADir {

/// Whether one of the extensions occurs in the path, anywhere.
bool CheckFileExtension(const std::wstring& path, const std::vector<std::wstring>& extensions,
                        bool ignoreCase);

/// The one spelling of any path. Raises ARC_E_INVALID_ARG for one with a NUL in it.
std::wstring FullArchivePath(const std::wstring& path);

bool FileExists(const std::wstring& path);

/// Creates the folders above a file. Raises ARC_E_PATH_NOT_FOUND where they cannot lie.
void CreateArchiveFolder(const std::wstring& path);

/// Raises ARC_E_FILE_NOT_FOUND, or the Win32 error.
void DeleteArchiveFile(const std::wstring& path);

std::unique_ptr<platform::File> OpenArchiveFile(const std::wstring& path, platform::FileUse use,
                                                platform::FileUse shared);

/// Raises ARC_E_UNEXPECTED for an empty file.
Bytes ReadWholeFile(platform::File& file);

enum class Writing {
    Save,    ///< An existing file keeps exactly its attributes.
    Create,  ///< An existing file gains the given ones, and raises the Win32 error if it is barred.
};

/// Gives a file new content by way of a temporary file beside it, so that whatever fails and
/// whenever the process is killed, it holds the whole old or the whole new content. Where no other
/// file can take its place, a save overwrites it instead, and a creation deletes it first, raising
/// the Win32 error of a refused deletion; the new file then gets what any new file gets.
void WriteFileSafely(const std::wstring& path, ByteSpan content, std::uint32_t attributes,
                     Writing writing);

/// Removes what a process that was killed in WriteFileSafely left beside the file, if it can.
void DiscardLeftoverOf(const std::wstring& path);

/// Writes in place, after making sure of the space, and puts the old bytes back if that fails. The
/// handle must allow reading.
void OverwriteFile(platform::File& file, ByteSpan content);

}  // namespace ZURARADir
