#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ZURARADir::platform {

/// Digest algorithms as CryptoAPI numbers them.
inline constexpr std::uint32_t kAlgorithmMd5 = 0x8003;
inline constexpr std::uint32_t kAlgorithmSha1 = 0x8004;

/// CryptoAPI on Windows, libcrypto elsewhere. Reached through Seam<Crypto>.
class Crypto {
public:
    static Crypto& System();

    /// Nothing when the algorithm is unknown or the provider fails.
    virtual std::optional<std::vector<std::uint8_t>> Digest(std::uint32_t algorithm,
                                                            std::span<const std::uint8_t> data) = 0;

    [[nodiscard]] virtual bool FillRandom(std::span<std::uint8_t> bytes) = 0;

protected:
    ~Crypto() = default;
};

}  // namespace ZURARADir::platform
