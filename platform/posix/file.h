#pragma once

#include "platform/files.h"
#include "platform/posix/lock_descriptor.h"

namespace ZURARADir::platform {

class PosixFile final : public File {
public:
    /// With the flags and the mode of open(2). Throws FileError.
    PosixFile(const std::string& path, int flags, mode_t mode = 0);

    int Number() const { return descriptor_->Get(); }

    std::uint64_t Size() override;
    void Read(std::span<std::uint8_t> bytes) override;
    void Write(std::span<const std::uint8_t> bytes) override;
    void Reserve(std::uint64_t size) override;
    void Truncate(std::uint64_t size) override;
    void Flush() override;

private:
    std::unique_ptr<LockDescriptor> descriptor_;
};

}  // namespace ZURARADir::platform
