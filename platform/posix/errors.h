#pragma once

#include <cerrno>

#include "platform/files.h"

namespace ZURARADir::platform {

/// The code that Windows gives for the same trouble as a value of errno.
Win32Error ToWin32Error(int error);

[[noreturn]] inline void ThrowFileError(int error = errno) {
    throw FileError(ToWin32Error(error));
}

/// Throws what errno says unless the call has succeeded.
inline void Check(bool succeeded) {
    if (!succeeded) {
        ThrowFileError();
    }
}

}  // namespace ZURARADir::platform
