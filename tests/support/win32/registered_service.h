#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/com.h"
#include "platform/win32/com_types.h"
#include "platform/win32/transaction_interface.h"

namespace ZURARADir::test {

/// While it lives, COM finds the transaction service in this process, and its calls go to the given
/// stand-in. Its clients must be gone before it is.
class RegisteredService final : private IClassFactory, private platform::IServiceTransaction {
public:
    explicit RegisteredService(platform::TransactionService& service) : service_(service) {
        if (FAILED(CoRegisterClassObject(platform::kTransactionClassId, Identity(),
                                         CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                                         &registration_))) {
            throw std::runtime_error("cannot register the transaction service");
        }
    }
    ~RegisteredService() { CoRevokeClassObject(registration_); }
    RegisteredService(const RegisteredService&) = delete;
    RegisteredService& operator=(const RegisteredService&) = delete;

    /// From now on the service denies having the transaction interface.
    void WithholdInterface() { offersInterface_ = false; }

    /// How many references COM and the clients hold.
    long References() const { return references_; }

private:
    IUnknown* Identity() { return static_cast<IClassFactory*>(this); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        if (id == IID_IUnknown || id == IID_IClassFactory) {
            *object = Identity();
        } else if (id == platform::kTransactionInterfaceId && offersInterface_) {
            *object = static_cast<IServiceTransaction*>(this);
        } else {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override { return InterlockedDecrement(&references_); }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID id, void** object) override {
        return QueryInterface(id, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

    HRESULT STDMETHODCALLTYPE Unused3() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unused4() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unused5() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unused6() override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE Begin(ULONG mode, VARIANT* taggedStrings, ULONG_PTR zero,
                                    ULONGLONG* cookie) override {
        if (zero != 0 || taggedStrings->vt != (VT_ARRAY | VT_BSTR) ||
            SafeArrayGetDim(taggedStrings->parray) != 1) {
            return E_INVALIDARG;
        }
        const SAFEARRAY& array = *taggedStrings->parray;
        std::vector<std::wstring> strings;
        for (ULONG index = 0; index < array.rgsabound[0].cElements; ++index) {
            strings.emplace_back(platform::ViewOf(static_cast<BSTR*>(array.pvData)[index]));
        }
        return service_.Begin(mode, strings, *cookie);
    }
    HRESULT STDMETHODCALLTYPE Commit(ULONGLONG cookie, ULONG_PTR first, ULONG_PTR second) override {
        return first != 0 || second != 0 ? platform::kInvalidArgument : service_.Commit(cookie);
    }
    HRESULT STDMETHODCALLTYPE Abort(ULONGLONG cookie, ULONG_PTR first, ULONG_PTR second) override {
        return first != 0 || second != 0 ? platform::kInvalidArgument : service_.Abort(cookie);
    }

    platform::TransactionService& service_;
    DWORD registration_ = 0;
    LONG references_ = 0;
    bool offersInterface_ = true;
};

}  // namespace ZURARADir::test
