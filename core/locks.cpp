#include "core/locks.h"

#include <algorithm>
#include <utility>

#include "core/errors.h"
#include "platform/text.h"

namespace ZURARADir {

std::recursive_mutex& GlobalCriticalSection() {
    // Never destroyed: facades in a caller's static objects need it while the process ends.
    static auto& section = *new std::recursive_mutex;
    return section;
}

CRvArcSyncMutexObj::CRvArcSyncMutexObj(bool lockNow, platform::NamedMutex* mutex) : mutex_(mutex) {
    if (lockNow) {
        Lock();
    }
}

void CRvArcSyncMutexObj::Lock() {
    if (mutex_ && !locked_) {
        Require(mutex_->Lock(), ARC_E_SYSTEM);
        locked_ = true;
    }
}

void CRvArcSyncMutexObj::Unlock() {
    if (std::exchange(locked_, false)) {
        std::exchange(mutex_, nullptr)->Unlock();
    }
}

std::wstring CRvArcFileMutex::BuildName(const std::wstring& fullPath) {
    std::wstring name = platform::ToLower(fullPath);
    std::ranges::replace(name, L'/', L'!');
    std::ranges::replace(name, L'\\', L'!');
    return L"_QORRvArcFileMutex_" + name;
}

void CRvArcFileMutex::Open(const std::wstring& name) {
    mutex_ = platform::NamedMutex::OpenOrCreate(name);
    Require(IsValid(), ARC_E_SYSTEM);
}

void CRvArcFileMutex::Lock() {
    Require(IsValid() && mutex_->Lock(), ARC_E_SYSTEM);
    locked_ = true;
}

void CRvArcFileMutex::Unlock() {
    if (std::exchange(locked_, false) && IsValid()) {
        mutex_->Unlock();
    }
}

void CRvArcFileMutex::Close() {
    Unlock();
    mutex_.reset();
}

}  // namespace ZURARADir
