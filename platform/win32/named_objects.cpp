#include "platform/named_objects.h"

#include <algorithm>
#include <utility>

#include "platform/win32/handles.h"
#include "platform/win32/sec_tools.h"

namespace ZURARADir::platform {
namespace {

constexpr DWORD kMappingAccess = FILE_MAP_READ | FILE_MAP_WRITE;

class KernelMutex final : public NamedMutex {
public:
    explicit KernelMutex(UniqueHandle handle) : handle_(std::move(handle)) {}

    bool Lock() override {
        const DWORD result = WaitForSingleObject(handle_.get(), INFINITE);
        return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    }

    void Unlock() override { ReleaseMutex(handle_.get()); }

private:
    UniqueHandle handle_;
};

class KernelEvent final : public NamedEvent {
public:
    explicit KernelEvent(UniqueHandle handle) : handle_(std::move(handle)) {}

    bool Set() override { return SetEvent(handle_.get()); }
    bool Reset() override { return ResetEvent(handle_.get()); }
    bool IsSet() override { return WaitForSingleObject(handle_.get(), 0) == WAIT_OBJECT_0; }

private:
    UniqueHandle handle_;
};

/// Whoever created a mapping may have only reserved its pages, and touching those would crash.
bool IsCommitted(const void* view, std::size_t size) {
    MEMORY_BASIC_INFORMATION region = {};
    return VirtualQuery(view, &region, sizeof region) != 0 && region.State == MEM_COMMIT &&
           region.RegionSize >= size;
}

class KernelMapping final : public NamedMapping {
public:
    explicit KernelMapping(UniqueHandle handle) : handle_(std::move(handle)) {}

    std::uint64_t Id() const override { return reinterpret_cast<std::uintptr_t>(handle_.get()); }

    bool Map(std::size_t size) override {
        View view(
            static_cast<std::byte*>(MapViewOfFile(handle_.get(), kMappingAccess, 0, 0, size)));
        if (!view || !IsCommitted(view.get(), size)) {
            return false;
        }
        view_ = std::move(view);
        size_ = size;
        return true;
    }

    bool Unmap() override { return view_ && UnmapViewOfFile(view_.release()); }

    bool Read(std::size_t offset, std::span<std::byte> bytes) override {
        if (!Covers(offset, bytes.size())) {
            return false;
        }
        std::copy_n(view_.get() + offset, bytes.size(), bytes.begin());
        return true;
    }

    bool Write(std::size_t offset, std::span<const std::byte> bytes) override {
        if (!Covers(offset, bytes.size())) {
            return false;
        }
        std::ranges::copy(bytes, view_.get() + offset);
        return true;
    }

    // A process can be ended at any step of a copy.
    bool WritesWhole(std::size_t /*offset*/, std::size_t /*size*/) const override { return false; }

private:
    using View = Owned<std::byte*, &UnmapViewOfFile>;

    bool Covers(std::size_t offset, std::size_t count) const {
        return view_ && offset <= size_ && count <= size_ - offset;
    }

    UniqueHandle handle_;
    View view_;
    std::size_t size_ = 0;
};

template <class Object>
std::unique_ptr<Object> ObjectOrNull(UniqueHandle handle) {
    return handle ? std::make_unique<Object>(std::move(handle)) : nullptr;
}

}  // namespace

std::unique_ptr<NamedMutex> NamedMutex::OpenOrCreate(const std::wstring& name) {
    UniqueHandle handle(OpenMutexW(MUTEX_ALL_ACCESS, FALSE, name.c_str()));
    if (!handle) {
        handle.reset(CreateMutexW(CRvSecTools().GetSecurityAttributes(), FALSE, name.c_str()));
    }
    return ObjectOrNull<KernelMutex>(std::move(handle));
}

std::unique_ptr<NamedEvent> NamedEvent::OpenOrCreate(const std::wstring& name) {
    UniqueHandle handle(OpenEventW(EVENT_ALL_ACCESS, FALSE, name.c_str()));
    if (!handle) {
        handle.reset(
            CreateEventW(CRvSecTools().GetSecurityAttributes(), TRUE, FALSE, name.c_str()));
    }
    return ObjectOrNull<KernelEvent>(std::move(handle));
}

std::unique_ptr<NamedMapping> NamedMapping::Open(const std::wstring& name) {
    return ObjectOrNull<KernelMapping>(
        UniqueHandle(OpenFileMappingW(kMappingAccess, FALSE, name.c_str())));
}

std::unique_ptr<NamedMapping> NamedMapping::Create(const std::wstring& name, std::size_t size) {
    CRvSecTools security;
    const ULARGE_INTEGER length = {.QuadPart = size};
    UniqueHandle handle(CreateFileMappingW(INVALID_HANDLE_VALUE, security.GetSecurityAttributes(),
                                           PAGE_READWRITE, length.u.HighPart, length.u.LowPart,
                                           name.c_str()));
    // A mapping that was already there is somebody's content, not new memory.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        return nullptr;
    }
    return ObjectOrNull<KernelMapping>(std::move(handle));
}

}  // namespace ZURARADir::platform
