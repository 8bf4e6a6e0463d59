#pragma once

#include <windows.h>

namespace ZURARADir {

/// A function of a library that is already loaded. Null when either is missing, with the reason in
/// the thread's last error.
template <class Function>
Function* LookUpFunction(const wchar_t* library, const char* name) {
    const HMODULE module = GetModuleHandleW(library);
    const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

}  // namespace ZURARADir
