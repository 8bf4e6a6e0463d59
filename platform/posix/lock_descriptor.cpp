#include "platform/posix/lock_descriptor.h"

#include <pthread.h>

#include <new>
#include <set>

#include "platform/posix/immortal.h"

namespace ZURARADir::platform {
namespace {

struct ProcessState {
    ProcessState();

    std::mutex mutex;
    std::set<Descriptor*> closedInChild;
};

ProcessState& State() {
    static Immortal<ProcessState> state;
    return state.value;
}

ProcessState::ProcessState() {
    const auto before = [] { State().mutex.lock(); };
    const auto inParent = [] { State().mutex.unlock(); };
    const auto inChild = [] {
        for (Descriptor* descriptor : State().closedInChild) {
            *descriptor = Descriptor();
        }
        State().mutex.unlock();
    };
    if (pthread_atfork(before, inParent, inChild) != 0) {
        throw std::bad_alloc();
    }
}

}  // namespace

std::unique_lock<std::mutex> LockProcessState() {
    return std::unique_lock(State().mutex);
}

std::unique_ptr<LockDescriptor> LockDescriptor::Open(const std::function<Descriptor()>& open) {
    std::unique_ptr<LockDescriptor> result(new LockDescriptor);
    auto lock = LockProcessState();
    State().closedInChild.insert(&result->descriptor_);
    result->descriptor_ = open();
    if (!result->IsOpen()) {
        const int error = errno;
        lock.unlock();
        result.reset();
        errno = error;
    }
    return result;
}

LockDescriptor::~LockDescriptor() {
    // Closing is not enough: a child that is being spawned has a copy until its program starts.
    if (IsOpen()) {
        UnlockAll(Get());
    }
    const auto lock = LockProcessState();
    State().closedInChild.erase(&descriptor_);
    descriptor_ = Descriptor();
}

}  // namespace ZURARADir::platform
