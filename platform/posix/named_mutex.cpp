#include <pthread.h>

#include <atomic>
#include <map>
#include <thread>
#include <tuple>

#include "platform/named_objects.h"
#include "platform/posix/immortal.h"
#include "platform/posix/lock_descriptor.h"
#include "platform/posix/runtime_folder.h"

// A mutex is one byte of the lock file. Each owner locks it through a descriptor of its own, so the
// kernel does all the waiting, between threads as between processes.
namespace ZURARADir::platform {
namespace {

struct Place {
    std::string file;
    off_t byte;

    bool operator<(const Place& other) const {
        return std::tie(byte, file) < std::tie(other.byte, other.file);
    }
};

/// What the handles on one name have in common within this process.
struct Mutex {
    std::size_t handles = 0;
    std::unique_ptr<LockDescriptor> lock;
    std::thread::id owner;
    std::size_t depth = 0;

    /// A forked child looks like the thread that forked, but its descriptor has been closed.
    bool IsMine() const { return lock && lock->IsOpen() && owner == std::this_thread::get_id(); }
};

using Mutexes = std::map<Place, Mutex>;

/// Guarded by LockProcessState.
Mutexes& OpenMutexes() {
    static Immortal<Mutexes> mutexes;
    return mutexes.value;
}

/// The destructor of this key frees the mutexes of a thread that ends. That of a thread_local would
/// run too early: before those of other thread_locals and, on the thread that calls exit, of
/// statics, which may yet save an archive.
pthread_key_t threadEndKey;
std::atomic<bool> hasThreadEndKey = false;

std::unique_ptr<LockDescriptor> TakeOneOfMyLocks() {
    const auto guard = LockProcessState();
    for (auto& [place, mutex] : OpenMutexes()) {
        if (mutex.IsMine()) {
            return std::move(mutex.lock);
        }
    }
    return nullptr;
}

void AbandonMyLocks(void* /*value*/) {
    while (TakeOneOfMyLocks()) {
    }
}

/// The caller holds LockProcessState.
bool WatchForThreadEnd() {
    hasThreadEndKey = hasThreadEndKey || pthread_key_create(&threadEndKey, AbandonMyLocks) == 0;
    return hasThreadEndKey && pthread_setspecific(threadEndKey, &OpenMutexes()) == 0;
}

/// A thread that ends after the library was unloaded must not call into it. The priority puts this
/// after the library's static destructors, so it must not bring any other static to life.
[[gnu::destructor(101)]] void StopWatchingThreads() {
    if (hasThreadEndKey.exchange(false)) {
        pthread_key_delete(threadEndKey);
    }
}

std::unique_ptr<LockDescriptor> WaitForLock(const Place& place) {
    while (auto lock = LockDescriptor::Open([&] { return OpenRuntimeFile(place.file); })) {
        if (!LockByte(lock->Get(), place.byte, LockKind::Exclusive)) {
            break;
        }
        // A lock on a file that was removed during the wait would keep no newcomer out.
        if (IsNameOf(place.file, lock->Get())) {
            return lock;
        }
    }
    return nullptr;
}

/// Each `released` stands before its guard, so that it is destroyed after the guard has let go.
class PosixMutex final : public NamedMutex {
public:
    explicit PosixMutex(const Place& place) {
        const auto guard = LockProcessState();
        entry_ = OpenMutexes().try_emplace(place).first;
        ++entry_->second.handles;
    }

    ~PosixMutex() override {
        Mutexes::node_type released;
        const auto guard = LockProcessState();
        if (--entry_->second.handles == 0) {
            released = OpenMutexes().extract(entry_);
        }
    }

    bool Lock() override {
        auto& [place, mutex] = *entry_;
        auto guard = LockProcessState();
        if (mutex.IsMine()) {
            ++mutex.depth;
            return true;
        }
        if (!WatchForThreadEnd()) {
            return false;
        }
        guard.unlock();
        auto lock = WaitForLock(place);
        if (!lock) {
            return false;
        }
        BecomeOwner(std::move(lock));
        return true;
    }

    void Unlock() override {
        Mutex& mutex = entry_->second;
        std::unique_ptr<LockDescriptor> released;
        const auto guard = LockProcessState();
        if (mutex.IsMine() && --mutex.depth == 0) {
            released = std::move(mutex.lock);
        }
    }

private:
    void BecomeOwner(std::unique_ptr<LockDescriptor> lock) {
        Mutex& mutex = entry_->second;
        std::unique_ptr<LockDescriptor> released;
        const auto guard = LockProcessState();
        released = std::exchange(mutex.lock, std::move(lock));
        mutex.owner = std::this_thread::get_id();
        mutex.depth = 1;
    }

    Mutexes::iterator entry_;
};

}  // namespace

std::unique_ptr<NamedMutex> NamedMutex::OpenOrCreate(const std::wstring& name) {
    const Place place = {RuntimePath("mutexes"), NumberOfName(name)};
    return OpenRuntimeFile(place.file) ? std::make_unique<PosixMutex>(place) : nullptr;
}

}  // namespace ZURARADir::platform
