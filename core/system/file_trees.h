#pragma once

#include <windows.h>

#include <string>

#include "platform/status.h"

/// Deleting, decrypting and marking files and folders.
namespace ZURARADir {

/// Deletes a folder with all that is in it, for good and without asking. S_OK also when there is
/// none, E_FAIL when the deletion fails.
HRESULT DeleteDirectoryTree(const std::wstring& path);

/// Takes a file or folder out of the Encrypting File System, if it is in it.
platform::Win32Error DecryptIfEncrypted(const std::wstring& path);

/// Adds the system attribute to a file or folder, and leaves its times alone. False when it does
/// not exist; throws std::system_error when it cannot be changed.
bool SetSystemAttribute(const std::wstring& path);

/// Decrypts a folder and all that is in it, and gives each the system attribute. It goes on after a
/// failure and returns the first. Junctions and symbolic links in the tree are left alone, as is
/// what they lead to. ERROR_DIRECTORY when the path names a file.
platform::Win32Error DecryptAndMarkTree(const std::wstring& folder);

}  // namespace ZURARADir
