#include "platform/com.h"

#include <utility>

#include "platform/win32/com_types.h"
#include "platform/win32/transaction_interface.h"

namespace ZURARADir::platform {
namespace {

class ComTransactionService final : public TransactionService {
public:
    explicit ComTransactionService(ComPtr<IServiceTransaction> service)
        : service_(std::move(service)) {}

    HResult Begin(std::uint32_t mode, const std::vector<std::wstring>& taggedStrings,
                  std::uint64_t& cookie) override {
        Variant strings(VT_BSTR, static_cast<ULONG>(taggedStrings.size()));
        auto* element = static_cast<BSTR*>(strings.parray->pvData);
        for (const std::wstring& text : taggedStrings) {
            *element++ = MakeBstr(text).release();
        }
        return service_->Begin(mode, &strings, 0, &cookie);
    }

    HResult Commit(std::uint64_t cookie) override { return service_->Commit(cookie, 0, 0); }
    HResult Abort(std::uint64_t cookie) override { return service_->Abort(cookie, 0, 0); }

private:
    ComPtr<IServiceTransaction> service_;
};

/// Encrypts the calls, and makes each of them under the calling thread's user.
HRESULT SecureProxy(IUnknown& proxy) {
    const HRESULT result = CoSetProxyBlanket(
        &proxy, RPC_C_AUTHN_DEFAULT, RPC_C_AUTHZ_DEFAULT, COLE_DEFAULT_PRINCIPAL,
        RPC_C_AUTHN_LEVEL_PKT_PRIVACY, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_DYNAMIC_CLOAKING);
    // An object in this very process has no proxy to secure.
    return result == E_NOINTERFACE ? S_OK : result;
}

class ComTransactionServer final : public TransactionServer {
public:
    HResult Connect(std::unique_ptr<TransactionService>& service) override {
        MULTI_QI request = {&IID_IUnknown, nullptr, S_OK};
        const HResult created = CoCreateInstanceEx(kTransactionClassId, nullptr,
                                                   CLSCTX_LOCAL_SERVER, nullptr, 1, &request);
        if (Failed(created)) {
            return created;
        }
        if (FAILED(request.hr)) {
            return request.hr;
        }
        const ComPtr<IUnknown> object(request.pItf);

        ComPtr<IServiceTransaction> transaction;
        if (const HResult result = Query(*object, kTransactionInterfaceId, transaction);
            Failed(result)) {
            return result;
        }
        if (const HResult result = SecureProxy(*transaction); Failed(result)) {
            return result;
        }
        service = std::make_unique<ComTransactionService>(std::move(transaction));
        return kOk;
    }
};

}  // namespace

bool IsComInitialized() noexcept {
    ULONG_PTR token = 0;
    return SUCCEEDED(CoGetContextToken(&token));
}

HResult NewGuid(std::wstring& text) {
    GUID guid = {};
    if (const HResult result = CoCreateGuid(&guid); result != kOk) {
        return result;
    }
    Owned<LPOLESTR, &CoTaskMemFree> formatted;
    if (const HResult result = StringFromCLSID(guid, Out(formatted)); Failed(result)) {
        return result;
    }
    text = formatted.get();
    return kOk;
}

TransactionServer& TransactionServer::System() {
    static ComTransactionServer server;
    return server;
}

}  // namespace ZURARADir::platform
