#pragma once

#include <chrono>
#include <string>

#include "platform/status.h"

namespace ZURARADir::platform {

/// A time in UTC as "2026-01-31T23:59:59.007".
HResult GetUtcTimeString(std::wstring& text, std::chrono::system_clock::time_point time =
                                                 std::chrono::system_clock::now()) noexcept;

}  // namespace ZURARADir::platform
