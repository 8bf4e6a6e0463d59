#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

/// File descriptors and the calls on them. A function that fails leaves its reason in errno.
namespace ZURARADir::platform {

/// Repeats a system call for as long as a signal interrupts it.
template <class Call>
auto Uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

/// Owns a descriptor, or none. Closing it does not disturb errno.
class Descriptor {
public:
    /// Never waits for the other end of a FIFO, and is not passed on to another program.
    static Descriptor Open(const std::string& path, int flags, mode_t mode = 0);

    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor();

    int Get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

std::optional<std::uint64_t> SizeOf(int file);

/// Whether the path still leads to the open file.
bool IsNameOf(const std::string& path, int file);

/// Whether the process may write a file of that size. Trying instead would raise SIGXFSZ.
[[nodiscard]] bool IsWithinSizeLimit(std::uint64_t size);

/// These transfer all the bytes or fail.
[[nodiscard]] bool ReadAt(int file, std::uint64_t offset, std::span<std::byte> bytes);
[[nodiscard]] bool WriteAt(int file, std::uint64_t offset, std::span<const std::byte> bytes);

/// Locks belong to one opening of a file, so they hold between the threads of a process too. They
/// end when its last descriptor is closed, however the process ends.
enum class LockKind : short { Shared = F_RDLCK, Exclusive = F_WRLCK, None = F_UNLCK };

[[nodiscard]] bool LockByte(int file, off_t byte, LockKind kind);
[[nodiscard]] bool TryLockByte(int file, off_t byte, LockKind kind);
void UnlockAll(int file);

/// Where a lock starts that another opening of the file holds on the byte.
std::optional<off_t> FindOtherLock(int file, off_t byte);

}  // namespace ZURARADir::platform
