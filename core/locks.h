#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/named_objects.h"

/// The library's locks. docs/locks.md gives their order. A named mutex that cannot be opened or
/// waited for raises ARC_E_SYSTEM.
namespace ZURARADir {

/// Guards the managers and the process's set of open archives.
std::recursive_mutex& GlobalCriticalSection();

/// A scoped lock on a named mutex. On a null one it does nothing.
class CRvArcSyncMutexObj {
public:
    explicit CRvArcSyncMutexObj(platform::NamedMutex* mutex) : CRvArcSyncMutexObj(true, mutex) {}
    CRvArcSyncMutexObj(bool lockNow, platform::NamedMutex* mutex);
    ~CRvArcSyncMutexObj() { Unlock(); }
    CRvArcSyncMutexObj(const CRvArcSyncMutexObj&) = delete;
    CRvArcSyncMutexObj& operator=(const CRvArcSyncMutexObj&) = delete;

    void Lock();

    /// It cannot lock again afterwards.
    void Unlock();

private:
    bool locked_ = false;
    platform::NamedMutex* mutex_;
};

/// The mutex that is held while an archive file is open for writing.
class CRvArcFileMutex {
public:
    ~CRvArcFileMutex() { Unlock(); }

    static std::wstring BuildName(const std::wstring& fullPath);

    void Open(const std::wstring& name);
    bool IsValid() const { return mutex_ != nullptr; }
    void Lock();
    void Unlock();

    /// Unlocks it first.
    void Close();

private:
    std::unique_ptr<platform::NamedMutex> mutex_;
    bool locked_ = false;
};

}  // namespace ZURARADir
