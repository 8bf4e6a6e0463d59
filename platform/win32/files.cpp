#include "platform/files.h"

#include <windows.h>

#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>

#include "platform/win32/disk_file.h"
#include "platform/win32/paths.h"
#include "platform/win32/temporary_file.h"

namespace ZURARADir::platform {
namespace {

static_assert(kUseRead == FILE_SHARE_READ && kUseWrite == FILE_SHARE_WRITE &&
              kUseDelete == FILE_SHARE_DELETE);

constexpr DWORD kRetryPausesMs[] = {5, 10, 20, 40, 75, 100};

Win32Error ErrorUnless(bool succeeded) {
    return succeeded ? kErrorSuccess : GetLastError();
}

/// Virus scanners and indexers hold a file for a moment, above all one that has just been written.
template <class Attempt>
void RetryWhileInUse(Attempt attempt) {
    Win32Error error = attempt();
    for (const DWORD pause : kRetryPausesMs) {
        if (error != kErrorSharingViolation) {
            break;
        }
        Sleep(pause);
        error = attempt();
    }
    if (error != kErrorSuccess) {
        throw FileError(error);
    }
}

bool MeansNoFile(Win32Error error) {
    constexpr Win32Error kErrors[] = {
        ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND,       ERROR_ACCESS_DENIED, ERROR_INVALID_DRIVE,
        ERROR_NOT_READY,      ERROR_BAD_NETPATH,          ERROR_BAD_NET_NAME,  ERROR_INVALID_NAME,
        ERROR_BAD_PATHNAME,   ERROR_FILENAME_EXCED_RANGE, ERROR_DIRECTORY};
    return std::ranges::count(kErrors, error) != 0;
}

DWORD AccessFor(FileUse use) {
    return (use & kUseRead ? GENERIC_READ : 0) | (use & kUseWrite ? GENERIC_WRITE : 0) |
           (use & kUseDelete ? DELETE : 0);
}

/// Whether only other handles can keep the file from being replaced.
bool IsReplaceable(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) && MayDelete(path);
}

class WindowsFileSystem final : public FileSystem {
public:
    std::wstring FullPath(const std::wstring& path) override { return FullPathOf(path); }
    std::wstring FinalPath(const std::wstring& path) override { return FinalPathOf(path); }

    bool Exists(const std::wstring& path) override {
        const Win32Error error =
            ErrorUnless(GetFileAttributesW(SystemPath(path).c_str()) != INVALID_FILE_ATTRIBUTES);
        // A disk that fails must not pass for a missing file, which the caller might create anew.
        if (error != kErrorSuccess && !MeansNoFile(error)) {
            throw FileError(error);
        }
        return error == kErrorSuccess;
    }

    void CreateFolders(const std::wstring& path) override {
        if (PathIsDirectoryW(path.c_str())) {
            return;
        }
        const auto error =
            static_cast<Win32Error>(SHCreateDirectoryExW(nullptr, path.c_str(), nullptr));
        // It is no failure that another process was quicker.
        if (!PathIsDirectoryW(path.c_str())) {
            throw FileError(error != kErrorSuccess ? error : kErrorGeneralFailure);
        }
    }

    std::unique_ptr<File> Open(const std::wstring& path, FileUse use, FileUse shared) override {
        UniqueHandle file;
        RetryWhileInUse([&] {
            file = OpenExisting(path, AccessFor(use), shared);
            return ErrorUnless(file != nullptr);
        });
        // Wine lets root write to a read-only file.
        if (GetFileType(file.get()) != FILE_TYPE_DISK ||
            ((use & kUseWrite) &&
             (InformationOf(file.get()).dwFileAttributes & FILE_ATTRIBUTE_READONLY))) {
            throw FileError(kErrorAccessDenied);
        }
        return std::make_unique<DiskFile>(std::move(file));
    }

    std::unique_ptr<File> CreateTemporary(const std::wstring& path, const std::wstring* original,
                                          std::uint32_t attributes) override {
        UniqueHandle file = original ? CreateReplacement(path, *original, attributes)
                                     : CreateNewFile(path, attributes);
        return file ? std::make_unique<DiskFile>(std::move(file)) : nullptr;
    }

    void Rename(const std::wstring& from, const std::wstring& to,
                std::unique_ptr<File> replaced) override {
        // Windows replaces no file that is open, and calls that a denial of access.
        replaced.reset();
        RetryWhileInUse([&] {
            const Win32Error error =
                ErrorUnless(MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
            return error == kErrorAccessDenied && IsReplaceable(to) ? kErrorSharingViolation
                                                                    : error;
        });
    }

    void FlushFolder(const std::wstring& path) override {
        // Not every account and file system can do this, and Rename has written through already.
        if (const UniqueHandle folder =
                OpenExisting(path, GENERIC_WRITE, kShareAll, FILE_FLAG_BACKUP_SEMANTICS)) {
            FlushFileBuffers(folder.get());
        }
    }

    void Remove(const std::wstring& path) override {
        RetryWhileInUse([&] { return ErrorUnless(DeleteFileW(SystemPath(path).c_str())); });
    }
};

}  // namespace

FileSystem& FileSystem::System() {
    static WindowsFileSystem fileSystem;
    return fileSystem;
}

}  // namespace ZURARADir::platform
