#pragma once

#include <cstdint>

namespace ZURARADir::platform {

/// A Win32 error code, on every system: some of them reach the library's callers as they are.
using Win32Error = std::uint32_t;

inline constexpr Win32Error kErrorSuccess = 0;
inline constexpr Win32Error kErrorFileNotFound = 2;
inline constexpr Win32Error kErrorPathNotFound = 3;
inline constexpr Win32Error kErrorAccessDenied = 5;
inline constexpr Win32Error kErrorOutOfMemory = 14;
inline constexpr Win32Error kErrorGeneralFailure = 31;
inline constexpr Win32Error kErrorSharingViolation = 32;
inline constexpr Win32Error kErrorFileExists = 80;
inline constexpr Win32Error kErrorDiskFull = 112;
inline constexpr Win32Error kErrorNoneMapped = 1332;
inline constexpr Win32Error kErrorInvalidSid = 1337;
inline constexpr Win32Error kErrorInternal = 1359;

/// The bits of an HRESULT.
using HResult = std::uint32_t;

inline constexpr HResult kOk = 0;
inline constexpr HResult kPointer = 0x80004003;
inline constexpr HResult kFail = 0x80004005;
inline constexpr HResult kUnexpected = 0x8000FFFF;
inline constexpr HResult kClassNotRegistered = 0x80040154;
inline constexpr HResult kInvalidArgument = 0x80070057;

constexpr bool Failed(HResult result) {
    return (result & 0x80000000) != 0;
}

constexpr HResult ToHResult(Win32Error error) {
    return error == kErrorSuccess ? kOk : 0x80070000 | (error & 0xFFFF);
}

}  // namespace ZURARADir::platform
