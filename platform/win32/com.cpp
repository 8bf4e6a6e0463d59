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
        // An object in this very process has no proxy to secure.
        if (const HRESULT result = SecureProxy(transaction.get());
            FAILED(result) && result != E_NOINTERFACE) {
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
