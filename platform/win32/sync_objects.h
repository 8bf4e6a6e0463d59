#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/handles.h"

/// A kernel object that can be waited for. The constructors of the derived classes throw the Win32
/// error, as a std::uint32_t, when they cannot create theirs. A null name makes an unnamed object.
class CNXSyncObject {
public:
    explicit CNXSyncObject(const wchar_t* name = nullptr);
    virtual ~CNXSyncObject() = default;

    /// False when the milliseconds run out, and also for a mutex that was abandoned.
    virtual bool Lock(std::uint32_t timeout = INFINITE);
    virtual bool Unlock() = 0;

    HANDLE GetHandle() const { return handle_.get(); }
    const std::wstring& GetName() const { return name_; }

protected:
    /// Takes the result of the call that created the object.
    void Adopt(HANDLE created);

private:
    ZURARADir::platform::UniqueHandle handle_;
    std::wstring name_;
};

class CNXEvent : public CNXSyncObject {
public:
    explicit CNXEvent(bool initiallySet = false, bool manualReset = false,
                      const wchar_t* name = nullptr, SECURITY_ATTRIBUTES* attributes = nullptr);

    /// An event has no owner, so there is nothing to give back.
    bool Unlock() override { return true; }

    bool Wait() { return Lock(INFINITE); }
    bool Reset();
    bool Set();
};

class CNXMutex : public CNXSyncObject {
public:
    explicit CNXMutex(bool initiallyOwned = false, const wchar_t* name = nullptr,
                      SECURITY_ATTRIBUTES* attributes = nullptr);

    bool Unlock() override;
};

/// Holds an object, which must outlive it, at most once and until the end of the scope.
class CNXScopedLock {
public:
    explicit CNXScopedLock(CNXSyncObject& object, bool lockNow = false);
    ~CNXScopedLock() { Unlock(); }
    CNXScopedLock(const CNXScopedLock&) = delete;
    CNXScopedLock& operator=(const CNXScopedLock&) = delete;

    bool Lock(std::uint32_t timeout = INFINITE);
    bool Unlock();
    bool IsLocked() const { return locked_; }

private:
    CNXSyncObject& object_;
    bool locked_ = false;
};
