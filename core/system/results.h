#pragma once

#include <windows.h>

#include <new>

namespace ZURARADir {

/// The HRESULT for a Windows call that has just failed: E_FAIL if the call left no reason.
inline HRESULT LastFailure() {
    const DWORD error = GetLastError();
    return error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
}

/// The result of an operation that lets no exception out: E_UNEXPECTED stands for every one but a
/// lack of memory.
template <class Operation>
HRESULT CatchAsHResult(Operation operation, HRESULT outOfMemory = E_UNEXPECTED) noexcept {
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return outOfMemory;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace ZURARADir
