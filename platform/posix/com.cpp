#include "platform/com.h"

#include <unistd.h>

#include <array>

namespace ZURARADir::platform {
namespace {

class AbsentServer final : public TransactionServer {
public:
    HResult Connect(std::unique_ptr<TransactionService>& /*service*/) override {
        return kClassNotRegistered;
    }
};

}  // namespace

bool IsComInitialized() noexcept {
    return true;
}

HResult NewGuid(std::wstring& text) {
    // Version 4: each x is any digit, and y one that starts with the two bits of the variant.
    constexpr wchar_t kPattern[] = L"{xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx}";
    std::array<std::uint8_t, std::size(kPattern)> random;
    if (getentropy(random.data(), random.size()) != 0) {
        return kFail;
    }
    std::wstring guid = kPattern;
    for (std::size_t i = 0; i < guid.size(); ++i) {
        if (guid[i] == L'x' || guid[i] == L'y') {
            const std::wstring_view digits = guid[i] == L'x' ? L"0123456789ABCDEF" : L"89AB";
            guid[i] = digits[random[i] % digits.size()];
        }
    }
    text = std::move(guid);
    return kOk;
}

TransactionServer& TransactionServer::System() {
    static AbsentServer system;
    return system;
}

}  // namespace ZURARADir::platform
