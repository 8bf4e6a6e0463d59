#pragma once

#include <windows.h>

#include <oaidl.h>

/// The suite's transaction service, a local COM server.
namespace ZURARADir::platform {

inline constexpr CLSID kTransactionClassId = {
    0x6A4E2F19, 0xB3D8, 0x4C07, {0x8E, 0x5B, 0xD1, 0x7C, 0x09, 0xA3, 0xF2, 0x54}};
inline constexpr IID kTransactionInterfaceId = {
    0x6A4E2F18, 0xB3D8, 0x4C07, {0x8E, 0x5B, 0xD1, 0x7C, 0x09, 0xA3, 0xF2, 0x54}};

/// Begin, Commit and Abort are entries 7 to 9 of the method table. Their unnamed arguments are 0.
struct IServiceTransaction : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Unused3() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unused4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unused5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unused6() = 0;

    /// `taggedStrings` holds a one-dimensional array of BSTR.
    virtual HRESULT STDMETHODCALLTYPE Begin(ULONG mode, VARIANT* taggedStrings, ULONG_PTR,
                                            ULONGLONG* cookie) = 0;
    virtual HRESULT STDMETHODCALLTYPE Commit(ULONGLONG cookie, ULONG_PTR, ULONG_PTR) = 0;
    virtual HRESULT STDMETHODCALLTYPE Abort(ULONGLONG cookie, ULONG_PTR, ULONG_PTR) = 0;

protected:
    ~IServiceTransaction() = default;
};

}  // namespace ZURARADir::platform
