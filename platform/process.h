#pragma once

#include <cstdint>

namespace ZURARADir::platform {

std::uint32_t CurrentProcessId();
std::uint32_t CurrentThreadId();

/// Whether this process can read the memory at the address.
bool IsReadableAddress(const void* address);

}  // namespace ZURARADir::platform
