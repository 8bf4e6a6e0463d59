#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ZURARADir::platform {

/// The SHA-1 digest of a text as its five words, for numbers that every process must derive alike.
std::array<std::uint32_t, 5> Fingerprint(std::string_view text);

}  // namespace ZURARADir::platform
