#include "platform/crypto.h"

#include <windows.h>

#include <wincrypt.h>

#include <utility>

namespace ZURARADir::platform {
namespace {

/// CryptoAPI's handles are numbers, which a unique_ptr cannot hold.
template <void (*Release)(ULONG_PTR)>
struct CryptHandle {
    CryptHandle() = default;
    ~CryptHandle() {
        if (value != 0) {
            Release(value);
        }
    }
    CryptHandle(const CryptHandle&) = delete;
    CryptHandle& operator=(const CryptHandle&) = delete;

    ULONG_PTR value = 0;
};

void ReleaseProvider(HCRYPTPROV provider) {
    CryptReleaseContext(provider, 0);
}

void ReleaseHash(HCRYPTHASH hash) {
    CryptDestroyHash(hash);
}

using Provider = CryptHandle<&ReleaseProvider>;
using Hash = CryptHandle<&ReleaseHash>;

bool Acquire(Provider& provider) {
    return CryptAcquireContextW(&provider.value, nullptr, MS_DEF_PROV_W, PROV_RSA_FULL,
                                CRYPT_VERIFYCONTEXT);
}

class CryptoApi final : public Crypto {
public:
    std::optional<std::vector<std::uint8_t>> Digest(std::uint32_t algorithm,
                                                    std::span<const std::uint8_t> data) override {
        Provider provider;
        Hash hash;
        DWORD size = 0;
        DWORD sizeOfSize = sizeof size;
        if (!std::in_range<DWORD>(data.size()) || !Acquire(provider) ||
            !CryptCreateHash(provider.value, algorithm, 0, 0, &hash.value) ||
            (!data.empty() &&
             !CryptHashData(hash.value, data.data(), static_cast<DWORD>(data.size()), 0)) ||
            !CryptGetHashParam(hash.value, HP_HASHSIZE, reinterpret_cast<BYTE*>(&size), &sizeOfSize,
                               0)) {
            return std::nullopt;
        }
        std::vector<std::uint8_t> digest(size);
        if (!CryptGetHashParam(hash.value, HP_HASHVAL, digest.data(), &size, 0)) {
            return std::nullopt;
        }
        return digest;
    }

    bool FillRandom(std::span<std::uint8_t> bytes) override {
        Provider provider;
        return std::in_range<DWORD>(bytes.size()) && Acquire(provider) &&
               CryptGenRandom(provider.value, static_cast<DWORD>(bytes.size()), bytes.data());
    }
};

}  // namespace

Crypto& Crypto::System() {
    static CryptoApi crypto;
    return crypto;
}

}  // namespace ZURARADir::platform
