#include "platform/process.h"

#include <sys/syscall.h>
#include <unistd.h>

#include "platform/posix/descriptor.h"

namespace ZURARADir::platform {

std::uint32_t CurrentProcessId() {
    return getpid();
}

std::uint32_t CurrentThreadId() {
    return gettid();
}

bool IsReadableAddress(const void* address) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return false;
    }
    const Descriptor output(ends[0]);
    const Descriptor input(ends[1]);
    // The kernel answers a bad address with an error. Sanitizers would look at it first in write().
    return syscall(SYS_write, input.Get(), address, std::size_t{1}) == 1;
}

}  // namespace ZURARADir::platform
