#include <unistd.h>

#include <cstdio>

#include "platform/files.h"
#include "platform/posix/errors.h"
#include "platform/posix/file.h"
#include "platform/posix/folders.h"
#include "platform/posix/paths.h"
#include "platform/posix/permissions.h"
#include "platform/posix/share_modes.h"
#include "platform/text.h"

namespace ZURARADir::platform {
namespace {

constexpr FileUse kUseAnything = kUseRead | kUseWrite | kUseDelete;

/// How often to start again when the file is replaced just as it is being opened.
constexpr int kOpenAttempts = 100;

/// A file without any write bit is one with the read-only attribute, which binds root too.
void RequireUsable(const struct stat& status, bool changes) {
    const bool readOnly = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (!S_ISREG(status.st_mode) || (changes && readOnly)) {
        throw FileError(kErrorAccessDenied);
    }
}

std::unique_ptr<File> OpenExisting(const std::string& path, FileUse use, FileUse shared) {
    const bool writes = (use & kUseWrite) != 0;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        // Look first, because merely opening a device can set it going.
        struct stat status = {};
        Check(stat(path.c_str(), &status) == 0);
        RequireUsable(status, writes);

        auto file = std::make_unique<PosixFile>(path, writes ? O_RDWR : O_RDONLY);
        Check(fstat(file->Number(), &status) == 0);
        RequireUsable(status, writes);

        const bool claimed = ClaimUse(file->Number(), use, shared);
        if (IsNameOf(path, file->Number())) {
            if (claimed) {
                return file;
            }
            break;
        }
    }
    throw FileError(kErrorSharingViolation);
}

/// Refuses what Windows refuses to delete: a file that is read-only or in use. Null where there is
/// no file to hold, or none that the caller may read.
std::unique_ptr<File> HoldForRemoval(const std::string& path) {
    const auto status = LookUp(path);
    if (!status || !S_ISREG(status->st_mode)) {
        return nullptr;
    }
    RequireUsable(*status, true);
    try {
        return OpenExisting(path, kUseDelete, kUseAnything);
    } catch (const FileError& error) {
        if (error.Code() == kErrorSharingViolation) {
            throw;
        }
        return nullptr;
    }
}

/// A file that has just been created, and is removed again unless it is kept.
class NewFile {
public:
    NewFile(std::string path, mode_t mode)
        : path_(std::move(path)),
          file_(std::make_unique<PosixFile>(path_, O_RDWR | O_CREAT | O_EXCL, mode)) {}
    ~NewFile() {
        if (file_) {
            unlink(path_.c_str());
        }
    }

    int Number() const { return file_->Number(); }

    std::unique_ptr<File> Keep() {
        if (!ClaimUse(Number(), kUseWrite, kUseNothing)) {
            throw FileError(kErrorSharingViolation);
        }
        return std::move(file_);
    }

private:
    std::string path_;
    std::unique_ptr<PosixFile> file_;
};

std::unique_ptr<File> CreateReplacement(const std::string& path, const std::string& original) {
    struct statx status = {};
    Check(statx(AT_FDCWD, original.c_str(), 0, STATX_BASIC_STATS, &status) == 0);
    // Nothing can be renamed over a file that is mounted on its own, as in a container.
    if (status.stx_nlink > 1 || (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0) {
        return nullptr;
    }
    try {
        NewFile file(path, status.stx_mode & (S_IRUSR | S_IWUSR));
        return CopyPermissions(original, status, file.Number()) ? file.Keep() : nullptr;
    } catch (const FileError& error) {
        if (error.Code() != kErrorAccessDenied) {
            throw;
        }
        return nullptr;
    }
}

class PosixFileSystem final : public FileSystem {
public:
    std::wstring FullPath(const std::wstring& path) override {
        return FromUtf8(Resolve(NativePath(path)).native());
    }

    std::wstring FinalPath(const std::wstring& path) override { return FullPath(path); }

    bool Exists(const std::wstring& path) override { return LookUp(NativePath(path)).has_value(); }

    void CreateFolders(const std::wstring& path) override { MakeFolders(NativePath(path)); }

    std::unique_ptr<File> Open(const std::wstring& path, FileUse use, FileUse shared) override {
        return OpenExisting(NativePath(path), use, shared);
    }

    std::unique_ptr<File> CreateTemporary(const std::wstring& path, const std::wstring* original,
                                          std::uint32_t /*attributes*/) override {
        const std::filesystem::path native = NativePath(path);
        if (original) {
            return CreateReplacement(native, NativePath(*original));
        }
        return NewFile(native, NewModesAt(native.parent_path() / ".").file).Keep();
    }

    void Rename(const std::wstring& from, const std::wstring& to,
                std::unique_ptr<File> replaced) override {
        const std::string source = NativePath(from);
        const std::string target = NativePath(to);
        const auto held = replaced ? std::move(replaced) : HoldForRemoval(target);
        Check(std::rename(source.c_str(), target.c_str()) == 0);
    }

    void FlushFolder(const std::wstring& path) override { SyncFolder(NativePath(path)); }

    void Remove(const std::wstring& path) override {
        const std::string native = NativePath(path);
        const auto held = HoldForRemoval(native);
        Check(unlink(native.c_str()) == 0);
    }
};

}  // namespace

FileSystem& FileSystem::System() {
    static PosixFileSystem system;
    return system;
}

}  // namespace ZURARADir::platform
