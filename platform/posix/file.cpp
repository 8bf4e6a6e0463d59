#include "platform/posix/file.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>

#include "platform/posix/errors.h"

namespace ZURARADir::platform {

PosixFile::PosixFile(const std::string& path, int flags, mode_t mode)
    : descriptor_(LockDescriptor::Open([&] { return Descriptor::Open(path, flags, mode); })) {
    Check(descriptor_ != nullptr);
}

std::uint64_t PosixFile::Size() {
    const auto size = SizeOf(Number());
    if (!size) {
        ThrowFileError();
    }
    return *size;
}

void PosixFile::Read(std::span<std::uint8_t> bytes) {
    Check(ReadAt(Number(), 0, std::as_writable_bytes(bytes)));
}

void PosixFile::Write(std::span<const std::uint8_t> bytes) {
    Check(WriteAt(Number(), 0, std::as_bytes(bytes)));
}

void PosixFile::Reserve(std::uint64_t size) {
    Check(IsWithinSizeLimit(size));
    const auto allocate = [&] {
        return fallocate(Number(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
    };
    if (size == 0 || Uninterrupted(allocate) == 0) {
        return;
    }
    Check(errno == EOPNOTSUPP);

    // This file system cannot set room aside, but it may know that there is none.
    const std::uint64_t growth = size - std::min(size, Size());
    struct statvfs disk = {};
    if (fstatvfs(Number(), &disk) == 0 && disk.f_blocks > 0 &&
        growth > disk.f_bavail * disk.f_frsize) {
        ThrowFileError(ENOSPC);
    }
}

void PosixFile::Truncate(std::uint64_t size) {
    Check(size <= Size() || IsWithinSizeLimit(size));
    Check(Uninterrupted([&] { return ftruncate(Number(), static_cast<off_t>(size)); }) == 0);
}

void PosixFile::Flush() {
    Check(Uninterrupted([&] { return fsync(Number()); }) == 0);
}

}  // namespace ZURARADir::platform
