#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/win32/handles.h"

namespace ZURARADir::test {

/// The owner, group and DACL of an object, as a self-relative security descriptor.
inline std::vector<std::uint8_t> SecurityOf(HANDLE object) {
    std::vector<std::uint8_t> descriptor(4096);
    DWORD size = 0;
    EXPECT_TRUE(GetKernelObjectSecurity(
        object, OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
        descriptor.data(), static_cast<DWORD>(descriptor.size()), &size));
    return descriptor;
}

}  // namespace ZURARADir::test
