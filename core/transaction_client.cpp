#include "core/transaction_client.h"

#include <vector>

#include "core/errors.h"
#include "core/identity.h"
#include "platform/process.h"
#include "platform/seam.h"

namespace ZURARADir {
namespace {

using platform::HResult;
using platform::kOk;

constexpr HResult kAlreadyActive = 0x800704DF;
constexpr HResult kAlreadyEnded = 0xE02B0008;

std::uint32_t ModeFor(std::uint32_t flags) {
    constexpr std::uint32_t kModeOfFlagBit[] = {0x2, 0x200, 0x2000400, 0x1000000, 0x800};
    std::uint32_t mode = 0x1;
    for (std::size_t bit = 0; bit < std::size(kModeOfFlagBit); ++bit) {
        mode |= (flags >> bit & 1) != 0 ? kModeOfFlagBit[bit] : 0;
    }
    return mode;
}

std::vector<std::wstring> TaggedStrings(bool machine, const wchar_t* name, std::uint32_t number) {
    std::vector<std::wstring> strings = {
        L"00000002#" + std::to_wstring(platform::CurrentProcessId()),
        L"00000003#" + std::to_wstring(platform::CurrentThreadId()),
        L"00000001#" + (machine ? GetCurrentMachineSid() : GetCurrentUserSid()),
    };
    if (name) {
        strings.push_back(L"00000004#" + std::wstring(name));
        strings.push_back(L"00000005#" + std::to_wstring(number));
    }
    return strings;
}

}  // namespace

HResult CRvMgmtSrvTransaction::Connect() {
    if (!mayCreate_) {
        return platform::kErrorInternal;
    }
    return service_ ? kOk : CreateServiceObject();
}

HResult CRvMgmtSrvTransaction::CreateServiceObject() {
    return Guarded(kHResultBoundary, [&] {
        return platform::Seam<platform::TransactionServer>::Get().Connect(service_);
    });
}

HResult CRvMgmtSrvTransaction::BeginTransaction(std::uint32_t flags, const wchar_t* name,
                                                std::uint32_t number) {
    if (active_) {
        return kAlreadyActive;
    }
    if (const HResult connected = service_ ? kOk : Connect(); connected != kOk) {
        return connected;
    }
    const HResult result = Guarded(kHResultBoundary, [&] {
        const auto strings = TaggedStrings((flags & kMachineScope) != 0, name, number);
        return service_->Begin(ModeFor(flags), strings, cookie_);
    });
    active_ = result == kOk;
    return result;
}

HResult CRvMgmtSrvTransaction::CommitTransaction() {
    return EndTransaction(&platform::TransactionService::Commit);
}

HResult CRvMgmtSrvTransaction::AbortTransaction() {
    return EndTransaction(&platform::TransactionService::Abort);
}

HResult CRvMgmtSrvTransaction::EndTransaction(Ending ending) {
    if (!active_) {
        return platform::kErrorInternal;
    }
    const HResult result = Guarded(kHResultBoundary, [&] { return (*service_.*ending)(cookie_); });
    active_ = result != kOk && result != kAlreadyEnded;
    return active_ ? result : kOk;
}

}  // namespace ZURARADir
