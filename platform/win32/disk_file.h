#pragma once

#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/win32/handles.h"

namespace ZURARADir::platform {

inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

/// Throws the thread's last error as a FileError unless the call succeeded.
void CheckFileCall(bool succeeded);

/// Null on failure, with the reason in the thread's last error.
UniqueHandle OpenExisting(const std::wstring& path, DWORD access, DWORD shareMode,
                          DWORD flags = FILE_ATTRIBUTE_NORMAL);

/// Whether the caller has the right to delete the file, whoever holds it at the moment.
bool MayDelete(const std::wstring& path);

BY_HANDLE_FILE_INFORMATION InformationOf(HANDLE file);

class DiskFile final : public File {
public:
    explicit DiskFile(UniqueHandle handle) : handle_(std::move(handle)) {}

    std::uint64_t Size() override;
    void Read(std::span<std::uint8_t> bytes) override;
    void Write(std::span<const std::uint8_t> bytes) override;
    void Reserve(std::uint64_t size) override;
    void Truncate(std::uint64_t size) override;
    void Flush() override;

private:
    void Seek(std::uint64_t position);

    UniqueHandle handle_;
};

}  // namespace ZURARADir::platform
