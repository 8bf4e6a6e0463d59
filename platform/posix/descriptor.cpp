#include "platform/posix/descriptor.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZURARADir::platform {
namespace {

static_assert(sizeof(off_t) == 8, "locks lie far beyond the data: define _FILE_OFFSET_BITS=64");

constexpr off_t kToTheEnd = 0;

struct flock Range(LockKind kind, off_t start, off_t length) {
    struct flock range = {};
    range.l_type = static_cast<short>(kind);
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return range;
}

bool SetLock(int file, int command, struct flock range) {
    return Uninterrupted([&] { return fcntl(file, command, &range); }) == 0;
}

template <class Call, class Byte>
bool TransferAll(Call call, int file, std::uint64_t offset, std::span<Byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = Uninterrupted(
            [&] { return call(file, bytes.data(), bytes.size(), static_cast<off_t>(offset)); });
        if (count <= 0) {
            errno = count == 0 ? EIO : errno;
            return false;
        }
        offset += count;
        bytes = bytes.subspan(count);
    }
    return true;
}

}  // namespace

Descriptor Descriptor::Open(const std::string& path, int flags, mode_t mode) {
    flags |= O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    return Descriptor(Uninterrupted([&] { return open(path.c_str(), flags, mode); }));
}

Descriptor::~Descriptor() {
    if (number_ >= 0) {
        const int error = errno;
        close(number_);
        errno = error;
    }
}

std::optional<std::uint64_t> SizeOf(int file) {
    struct stat status = {};
    if (fstat(file, &status) != 0) {
        return std::nullopt;
    }
    return status.st_size;
}

bool IsNameOf(const std::string& path, int file) {
    struct stat named = {};
    struct stat opened = {};
    return stat(path.c_str(), &named) == 0 && fstat(file, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

bool IsWithinSizeLimit(std::uint64_t size) {
    rlimit limit = {};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && size > limit.rlim_cur) {
        errno = EFBIG;
        return false;
    }
    return true;
}

bool ReadAt(int file, std::uint64_t offset, std::span<std::byte> bytes) {
    return TransferAll(pread, file, offset, bytes);
}

bool WriteAt(int file, std::uint64_t offset, std::span<const std::byte> bytes) {
    return IsWithinSizeLimit(offset + bytes.size()) && TransferAll(pwrite, file, offset, bytes);
}

bool LockByte(int file, off_t byte, LockKind kind) {
    return SetLock(file, F_OFD_SETLKW, Range(kind, byte, 1));
}

bool TryLockByte(int file, off_t byte, LockKind kind) {
    return SetLock(file, F_OFD_SETLK, Range(kind, byte, 1));
}

void UnlockAll(int file) {
    SetLock(file, F_OFD_SETLK, Range(LockKind::None, 0, kToTheEnd));
}

std::optional<off_t> FindOtherLock(int file, off_t byte) {
    struct flock range = Range(LockKind::Exclusive, byte, 1);
    if (Uninterrupted([&] { return fcntl(file, F_OFD_GETLK, &range); }) != 0 ||
        range.l_type == F_UNLCK) {
        return std::nullopt;
    }
    return range.l_start;
}

}  // namespace ZURARADir::platform
