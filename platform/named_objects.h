#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

/// Objects that processes find by name, whichever account they run under. An object lives while
/// some process holds a handle on it. Every account can reach it, so its content is outside input.
/// A handle may be used by several threads at once. The functions that make one give null when
/// they fail.
namespace ZURARADir::platform {

/// Owned by a thread, recursive, and free again when that thread or its process ends.
class NamedMutex {
public:
    static std::unique_ptr<NamedMutex> OpenOrCreate(const std::wstring& name);
    virtual ~NamedMutex() = default;

    /// Waits without limit. A mutex whose owner ended counts as acquired.
    [[nodiscard]] virtual bool Lock() = 0;

    /// Does nothing on a thread that is not the owner.
    virtual void Unlock() = 0;
};

/// A manual-reset event, created not signalled.
class NamedEvent {
public:
    static std::unique_ptr<NamedEvent> OpenOrCreate(const std::wstring& name);
    virtual ~NamedEvent() = default;

    [[nodiscard]] virtual bool Set() = 0;
    [[nodiscard]] virtual bool Reset() = 0;
    virtual bool IsSet() = 0;
};

/// Shared memory. Its users keep out of each other's way with a mutex, in opening and creating too.
class NamedMapping {
public:
    static std::unique_ptr<NamedMapping> Open(const std::wstring& name);

    /// The new memory is all zeros.
    static std::unique_ptr<NamedMapping> Create(const std::wstring& name, std::size_t size);
    virtual ~NamedMapping() = default;

    /// The numeric value of this process's handle.
    virtual std::uint64_t Id() const = 0;

    /// Makes the first `size` bytes accessible. Fails when there are fewer.
    [[nodiscard]] virtual bool Map(std::size_t size) = 0;
    [[nodiscard]] virtual bool Unmap() = 0;

    /// These copy, so that what has been checked cannot change before it is used. They fail outside
    /// the mapped range, and where another process has taken the memory away.
    [[nodiscard]] virtual bool Read(std::size_t offset, std::span<std::byte> bytes) = 0;
    [[nodiscard]] virtual bool Write(std::size_t offset, std::span<const std::byte> bytes) = 0;

    /// Whether a write of that range is made whole or not at all, even where this process is
    /// killed in the middle of it. On Linux that is what the kernel does on local file systems,
    /// rather than a promise of POSIX.
    virtual bool WritesWhole(std::size_t offset, std::size_t size) const = 0;
};

/// Finds and makes mappings. Reached through Seam<Mappings>, so that a test can stand between a
/// mapping and its user.
class Mappings {
public:
    static Mappings& System() {
        static Mappings system;
        return system;
    }

    virtual std::unique_ptr<NamedMapping> Open(const std::wstring& name) {
        return NamedMapping::Open(name);
    }

    virtual std::unique_ptr<NamedMapping> Create(const std::wstring& name, std::size_t size) {
        return NamedMapping::Create(name, size);
    }

protected:
    ~Mappings() = default;
};

}  // namespace ZURARADir::platform
