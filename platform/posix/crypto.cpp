#include "platform/crypto.h"

// The digest functions of this level need no set-up. Their successors depend on state that
// libcrypto frees at exit, before the static destructors of a program that may still use its
// archives.
#define OPENSSL_API_COMPAT 10101

#include <openssl/md5.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/posix/fingerprint.h"

namespace ZURARADir::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

template <class Context, auto Start, auto Add, auto Finish, std::size_t kSize>
std::optional<Bytes> Compute(std::span<const std::uint8_t> data) {
    Context context;
    Bytes digest(kSize);
    if (Start(&context) && Add(&context, data.data(), data.size()) &&
        Finish(digest.data(), &context)) {
        return digest;
    }
    return std::nullopt;
}

constexpr auto Md5 = Compute<MD5_CTX, MD5_Init, MD5_Update, MD5_Final, MD5_DIGEST_LENGTH>;
constexpr auto Sha1 = Compute<SHA_CTX, SHA1_Init, SHA1_Update, SHA1_Final, SHA_DIGEST_LENGTH>;

class LibCrypto final : public Crypto {
public:
    std::optional<Bytes> Digest(std::uint32_t algorithm,
                                std::span<const std::uint8_t> data) override {
        switch (algorithm) {
            case kAlgorithmMd5:
                return Md5(data);
            case kAlgorithmSha1:
                return Sha1(data);
            default:
                return std::nullopt;
        }
    }

    bool FillRandom(std::span<std::uint8_t> bytes) override {
        return bytes.empty() || RAND_bytes_ex(nullptr, bytes.data(), bytes.size(), 0) == 1;
    }
};

}  // namespace

Crypto& Crypto::System() {
    static LibCrypto system;
    return system;
}

std::array<std::uint32_t, 5> Fingerprint(std::string_view text) {
    const Bytes digest = Sha1(Bytes(text.begin(), text.end())).value();
    std::array<std::uint32_t, 5> words = {};
    for (std::size_t i = 0; i < digest.size(); ++i) {
        std::uint32_t& word = words[i / sizeof(std::uint32_t)];
        word = word << 8 | digest[i];
    }
    return words;
}

}  // namespace ZURARADir::platform
