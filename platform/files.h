#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>

#include "platform/status.h"

namespace ZURARADir::platform {

#ifdef _WIN32
inline constexpr wchar_t kPathSeparator = L'\\';
#else
inline constexpr wchar_t kPathSeparator = L'/';
#endif

/// What a handle does with its file, or lets other handles do, as a set of bits.
using FileUse = std::uint32_t;
inline constexpr FileUse kUseNothing = 0;
inline constexpr FileUse kUseRead = 1;
inline constexpr FileUse kUseWrite = 2;
inline constexpr FileUse kUseDelete = 4;

/// File attributes as Windows numbers them. Elsewhere they have no counterpart and no effect.
inline constexpr std::uint32_t kFileAttributeSystem = 0x4;
inline constexpr std::uint32_t kFileAttributeNormal = 0x80;

/// What every operation of File and FileSystem throws when it fails.
class FileError : public std::exception {
public:
    explicit FileError(Win32Error code) : code_(code) {}
    Win32Error Code() const { return code_; }
    const char* what() const noexcept override { return "file operation failed"; }

private:
    Win32Error code_;
};

/// An open regular file. Destroying it closes it.
class File {
public:
    virtual ~File() = default;

    virtual std::uint64_t Size() = 0;

    /// Fills the whole buffer from the start of the file.
    virtual void Read(std::span<std::uint8_t> bytes) = 0;

    /// Writes all the bytes at the start of the file. What lies beyond them stays.
    virtual void Write(std::span<const std::uint8_t> bytes) = 0;

    /// Makes sure that there is room for that many bytes, without changing the size or the content.
    virtual void Reserve(std::uint64_t size) = 0;

    virtual void Truncate(std::uint64_t size) = 0;

    /// Returns once the content is on the disk.
    virtual void Flush() = 0;
};

/// Reached through Seam<FileSystem>. No character of a path is a wildcard.
class FileSystem {
public:
    static FileSystem& System();

    /// The one spelling of a path, which need not exist: absolute, without "." and "..", and on
    /// Linux without symbolic links.
    virtual std::wstring FullPath(const std::wstring& path) = 0;

    /// The file that a full path leads to, through whatever symbolic links it still has, and under
    /// its own name where Windows knows it by several.
    virtual std::wstring FinalPath(const std::wstring& path) = 0;

    /// False also for a path that the caller cannot reach. A disk that fails is an error.
    virtual bool Exists(const std::wstring& path) = 0;

    /// Creates a folder and every missing one above it. A folder that exists is left alone.
    virtual void CreateFolders(const std::wstring& path) = 0;

    /// Opens an existing file; it never creates or truncates one. Fails with kErrorSharingViolation
    /// when another handle's use of the file is not among `shared`, or `use` is not among what that
    /// handle shares. On Windows it first waits a moment for such a handle to go away.
    virtual std::unique_ptr<File> Open(const std::wstring& path, FileUse use, FileUse shared) = 0;

    /// Creates the file that is to become another, and opens it for writing. The name must be free:
    /// a link in its place is not followed.
    ///
    /// With an `original` it gets that file's attributes, mode, owner, group and ACL, and is at no
    /// moment easier to read. The result is null, and nothing is left behind, where it could not
    /// take the original's place: the folder is not writable, the owner cannot be kept, or the
    /// original has several hard links. Without one it gets the permissions of a new archive.
    /// Either way `attributes` are added.
    virtual std::unique_ptr<File> CreateTemporary(const std::wstring& path,
                                                  const std::wstring* original,
                                                  std::uint32_t attributes) = 0;

    /// Gives a closed file another name in its folder, in one step, replacing the file of that
    /// name. `replaced` is the caller's handle on that one, or null, and is held as long as the
    /// system allows. On Windows it waits a moment for other handles to go away.
    virtual void Rename(const std::wstring& from, const std::wstring& to,
                        std::unique_ptr<File> replaced) = 0;

    /// Returns once the names in the folder are on the disk, as far as the system can tell.
    virtual void FlushFolder(const std::wstring& path) = 0;

    /// Removes a name; of a link, the link.
    virtual void Remove(const std::wstring& path) = 0;

protected:
    ~FileSystem() = default;
};

}  // namespace ZURARADir::platform
