#include "platform/win32/disk_file.h"

#include <algorithm>

#include "platform/win32/paths.h"

namespace ZURARADir::platform {
namespace {

LARGE_INTEGER ToLargeInteger(std::uint64_t value) {
    return {.QuadPart = static_cast<LONGLONG>(value)};
}

/// Not every file system can set room aside.
bool IsUnsupported(Win32Error error) {
    return error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION ||
           error == ERROR_CALL_NOT_IMPLEMENTED;
}

/// Repeats ReadFile or WriteFile until all the bytes have moved.
template <class Byte, class Call>
void Transfer(HANDLE file, std::span<Byte> bytes, Call call, Win32Error whenStuck) {
    while (!bytes.empty()) {
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), MAXDWORD));
        DWORD moved = 0;
        CheckFileCall(call(file, bytes.data(), wanted, &moved, nullptr));
        if (moved == 0) {
            throw FileError(whenStuck);
        }
        bytes = bytes.subspan(moved);
    }
}

}  // namespace

void CheckFileCall(bool succeeded) {
    if (!succeeded) {
        const Win32Error error = GetLastError();
        throw FileError(error);
    }
}

UniqueHandle OpenExisting(const std::wstring& path, DWORD access, DWORD shareMode, DWORD flags) {
    return OwnFileHandle(CreateFileW(SystemPath(path).c_str(), access, shareMode, nullptr,
                                     OPEN_EXISTING, flags, nullptr));
}

bool MayDelete(const std::wstring& path) {
    // Rights are checked before share modes.
    return OpenExisting(path, DELETE, kShareAll) || GetLastError() != ERROR_ACCESS_DENIED;
}

BY_HANDLE_FILE_INFORMATION InformationOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information = {};
    CheckFileCall(GetFileInformationByHandle(file, &information));
    return information;
}

std::uint64_t DiskFile::Size() {
    LARGE_INTEGER size = {};
    CheckFileCall(GetFileSizeEx(handle_.get(), &size));
    return static_cast<std::uint64_t>(size.QuadPart);
}

void DiskFile::Read(std::span<std::uint8_t> bytes) {
    Seek(0);
    Transfer(handle_.get(), bytes, &ReadFile, ERROR_HANDLE_EOF);
}

void DiskFile::Write(std::span<const std::uint8_t> bytes) {
    Seek(0);
    Transfer(handle_.get(), bytes, &WriteFile, kErrorDiskFull);
}

void DiskFile::Reserve(std::uint64_t size) {
    // An allocation below the file's size would cut the file.
    if (size <= Size()) {
        return;
    }
    FILE_ALLOCATION_INFO allocation = {ToLargeInteger(size)};
    CheckFileCall(SetFileInformationByHandle(handle_.get(), FileAllocationInfo, &allocation,
                                             sizeof allocation) ||
                  IsUnsupported(GetLastError()));
}

void DiskFile::Truncate(std::uint64_t size) {
    Seek(size);
    CheckFileCall(SetEndOfFile(handle_.get()));
}

void DiskFile::Flush() {
    CheckFileCall(FlushFileBuffers(handle_.get()));
}

void DiskFile::Seek(std::uint64_t position) {
    CheckFileCall(SetFilePointerEx(handle_.get(), ToLargeInteger(position), nullptr, FILE_BEGIN));
}

}  // namespace ZURARADir::platform
