#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

/// Owning types for what Windows hands out.
namespace ZURARADir::platform {

template <auto Release>
struct Releaser {
    template <class Handle>
    void operator()(Handle handle) const {
        // Clean-up runs on the way out of a failure, and must not hide its reason.
        const DWORD error = GetLastError();
        Release(handle);
        SetLastError(error);
    }
};

/// Owns a handle or pointer that the given function gives back.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using UniqueHandle = Owned<HANDLE, &CloseHandle>;

template <class Pointer>
using LocalMemory = Owned<Pointer, &LocalFree>;

/// For the calls that report failure as INVALID_HANDLE_VALUE rather than null.
inline UniqueHandle OwnFileHandle(HANDLE handle) {
    return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

/// Lets a call fill an owner through its output argument: `OpenProcessToken(..., Out(token))`.
/// The owner has the value once the full expression has ended.
template <class Owner>
class Out {
public:
    explicit Out(Owner& owner) : owner_(owner) {}
    ~Out() { owner_.reset(value_); }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    operator typename Owner::pointer *() { return &value_; }

private:
    Owner& owner_;
    typename Owner::pointer value_ = nullptr;
};

}  // namespace ZURARADir::platform
