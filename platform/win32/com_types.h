#pragma once

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <memory>
#include <new>
#include <string_view>

#include "platform/win32/handles.h"

/// Owning types for what COM hands out.
namespace ZURARADir::platform {

inline void ReleaseInterface(IUnknown* object) {
    object->Release();
}

template <class Interface>
using ComPtr = std::unique_ptr<Interface, Releaser<&ReleaseInterface>>;

template <class Interface>
HRESULT Query(IUnknown& object, REFIID id, ComPtr<Interface>& result) {
    void* found = nullptr;
    const HRESULT status = object.QueryInterface(id, &found);
    result.reset(SUCCEEDED(status) ? static_cast<Interface*>(found) : nullptr);
    return status;
}

/// Encrypts the calls, and makes each of them under the calling thread's user.
inline HRESULT SecureProxy(IUnknown* proxy) {
    return CoSetProxyBlanket(proxy, RPC_C_AUTHN_DEFAULT, RPC_C_AUTHZ_DEFAULT,
                             COLE_DEFAULT_PRINCIPAL, RPC_C_AUTHN_LEVEL_PKT_PRIVACY,
                             RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_DYNAMIC_CLOAKING);
}

using Bstr = Owned<BSTR, &SysFreeString>;

inline Bstr MakeBstr(std::wstring_view text) {
    Bstr result(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    if (!result) {
        throw std::bad_alloc();
    }
    return result;
}

/// A null BSTR is the empty text.
inline std::wstring_view ViewOf(BSTR text) {
    return {text, SysStringLen(text)};
}

struct Variant : VARIANT {
    Variant() { VariantInit(this); }

    /// A one-dimensional array of zeroed elements, counted from 0.
    Variant(VARTYPE elementType, ULONG count) : Variant() {
        parray = SafeArrayCreateVector(elementType, 0, count);
        if (!parray) {
            throw std::bad_alloc();
        }
        vt = VT_ARRAY | elementType;
    }

    ~Variant() { VariantClear(this); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
};

}  // namespace ZURARADir::platform
