#include "platform/win32/sync_objects.h"

CNXSyncObject::CNXSyncObject(const wchar_t* name) : name_(name ? name : L"") {}

bool CNXSyncObject::Lock(std::uint32_t timeout) {
    return WaitForSingleObject(GetHandle(), timeout) == WAIT_OBJECT_0;
}

void CNXSyncObject::Adopt(HANDLE created) {
    if (!created) {
        const std::uint32_t error = GetLastError();
        throw error;
    }
    handle_.reset(created);
}

CNXEvent::CNXEvent(bool initiallySet, bool manualReset, const wchar_t* name,
                   SECURITY_ATTRIBUTES* attributes)
    : CNXSyncObject(name) {
    Adopt(CreateEventW(attributes, manualReset, initiallySet, name));
}

bool CNXEvent::Reset() {
    return ResetEvent(GetHandle());
}

bool CNXEvent::Set() {
    return SetEvent(GetHandle());
}

CNXMutex::CNXMutex(bool initiallyOwned, const wchar_t* name, SECURITY_ATTRIBUTES* attributes)
    : CNXSyncObject(name) {
    Adopt(CreateMutexW(attributes, initiallyOwned, name));
}

bool CNXMutex::Unlock() {
    return ReleaseMutex(GetHandle());
}

CNXScopedLock::CNXScopedLock(CNXSyncObject& object, bool lockNow) : object_(object) {
    if (lockNow) {
        Lock();
    }
}

bool CNXScopedLock::Lock(std::uint32_t timeout) {
    locked_ = locked_ || object_.Lock(timeout);
    return locked_;
}

bool CNXScopedLock::Unlock() {
    locked_ = locked_ && !object_.Unlock();
    return !locked_;
}
