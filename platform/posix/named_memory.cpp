#include <unistd.h>

#include <atomic>

#include "platform/named_objects.h"
#include "platform/posix/runtime_folder.h"

// An event and a mapping are each the content of a file. It is read and written, never mapped: any
// account can shrink it, and touching a mapped page that has gone would raise SIGBUS.
namespace ZURARADir::platform {
namespace {

/// Locked by whoever is opening the object, and shared by all who hold it.
constexpr off_t kEntranceByte = 0;
constexpr off_t kHoldersByte = 1;

/// Takes the room now, so that no write stops half-way for lack of it.
bool Allocate(int file, off_t size) {
    int error = EINTR;
    while (error == EINTR) {
        error = posix_fallocate(file, 0, size);
    }
    return error == 0;
}

/// The file of an object, which nobody else can open until the caller holds the object or gives up.
class Entrance {
public:
    Entrance(const std::string& kind, const std::wstring& name)
        : file_(OpenRuntimeFile(RuntimePath(kind + '.' + std::to_string(NumberOfName(name))))),
          entered_(file_ && LockByte(file_.Get(), kEntranceByte, LockKind::Exclusive)) {}

    ~Entrance() {
        if (file_) {
            UnlockAll(file_.Get());
        }
    }

    bool ObjectLives() const { return entered_ && FindOtherLock(file_.Get(), kHoldersByte); }

    /// Replaces what earlier holders have left behind with that many zeros.
    bool StartFresh(std::size_t size) {
        return entered_ && IsWithinSizeLimit(size) &&
               Uninterrupted([&] { return ftruncate(file_.Get(), 0); }) == 0 &&
               Allocate(file_.Get(), static_cast<off_t>(size));
    }

    template <class Object>
    std::unique_ptr<Object> Hold() {
        if (!TryLockByte(file_.Get(), kHoldersByte, LockKind::Shared) ||
            !TryLockByte(file_.Get(), kEntranceByte, LockKind::None)) {
            return nullptr;
        }
        return std::make_unique<Object>(std::move(file_));
    }

private:
    Descriptor file_;
    bool entered_;
};

class PosixEvent final : public NamedEvent {
public:
    explicit PosixEvent(Descriptor file) : file_(std::move(file)) {}

    bool Set() override { return Store(kSignalled); }
    bool Reset() override { return Store(std::byte{0}); }

    bool IsSet() override {
        std::byte state = {};
        return ReadAt(file_.Get(), 0, {&state, 1}) && state == kSignalled;
    }

private:
    static constexpr std::byte kSignalled{1};

    bool Store(std::byte state) { return WriteAt(file_.Get(), 0, {&state, 1}); }

    Descriptor file_;
};

class PosixMapping final : public NamedMapping {
public:
    explicit PosixMapping(Descriptor file) : file_(std::move(file)) {}

    std::uint64_t Id() const override { return file_.Get(); }

    bool Map(std::size_t size) override {
        if (!HasBytes(size)) {
            return false;
        }
        mapped_ = size;
        return true;
    }

    bool Unmap() override { return mapped_.exchange(0) != 0; }

    bool Read(std::size_t offset, std::span<std::byte> bytes) override {
        return IsMapped(offset, bytes.size()) && ReadAt(file_.Get(), offset, bytes);
    }

    bool Write(std::size_t offset, std::span<const std::byte> bytes) override {
        return IsMapped(offset, bytes.size()) && HasBytes(offset + bytes.size()) &&
               WriteAt(file_.Get(), offset, bytes);
    }

    // The kernel copies a write into a file page by page, and a process that is killed ends
    // between two pages. In theory a page of the source that had been swapped out could be copied
    // in part, were the kill to come while it is brought back.
    bool WritesWhole(std::size_t offset, std::size_t size) const override {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        return size == 0 || offset / page == (offset + size - 1) / page;
    }

private:
    bool HasBytes(std::size_t size) const { return SizeOf(file_.Get()).value_or(0) >= size; }

    bool IsMapped(std::size_t offset, std::size_t size) const {
        const std::size_t mapped = mapped_;
        return offset <= mapped && size <= mapped - offset;
    }

    Descriptor file_;
    std::atomic<std::size_t> mapped_ = 0;
};

}  // namespace

std::unique_ptr<NamedEvent> NamedEvent::OpenOrCreate(const std::wstring& name) {
    Entrance entrance("event", name);
    return entrance.ObjectLives() || entrance.StartFresh(1) ? entrance.Hold<PosixEvent>() : nullptr;
}

std::unique_ptr<NamedMapping> NamedMapping::Open(const std::wstring& name) {
    Entrance entrance("mapping", name);
    return entrance.ObjectLives() ? entrance.Hold<PosixMapping>() : nullptr;
}

std::unique_ptr<NamedMapping> NamedMapping::Create(const std::wstring& name, std::size_t size) {
    Entrance entrance("mapping", name);
    return !entrance.ObjectLives() && entrance.StartFresh(size) ? entrance.Hold<PosixMapping>()
                                                                : nullptr;
}

}  // namespace ZURARADir::platform
