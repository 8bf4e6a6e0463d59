#include "platform/process.h"

#include <windows.h>

namespace ZURARADir::platform {

std::uint32_t CurrentProcessId() {
    return GetCurrentProcessId();
}

std::uint32_t CurrentThreadId() {
    return GetCurrentThreadId();
}

bool IsReadableAddress(const void* address) {
    return !IsBadCodePtr(reinterpret_cast<FARPROC>(const_cast<void*>(address)));
}

}  // namespace ZURARADir::platform
