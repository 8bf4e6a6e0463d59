#include "core/system/shell.h"

#include <shlobj.h>

#include "core/system/look_up.h"
#include "core/system/results.h"
#include "platform/win32/handles.h"

namespace ZURARADir {

ULONG RegisterShellChangeNotify(HWND window, UINT message) {
    platform::Owned<PIDLIST_ABSOLUTE, &CoTaskMemFree> desktop;
    if (FAILED(SHGetSpecialFolderLocation(window, CSIDL_DESKTOP, platform::Out(desktop)))) {
        return 0;
    }
    const SHChangeNotifyEntry entry = {.pidl = desktop.get(), .fRecursive = TRUE};
    return SHChangeNotifyRegister(window, SHCNRF_ShellLevel, SHCNE_ALLEVENTS, message, 1, &entry);
}

bool UnregisterShellChangeNotify(ULONG registration) {
    return registration != 0 && SHChangeNotifyDeregister(registration);
}

HRESULT RegisterRestart(const wchar_t* commandLine, DWORD flags) {
    const auto registerRestart = LookUpFunction<HRESULT WINAPI(const wchar_t*, DWORD)>(
        L"Kernel32.dll", "RegisterApplicationRestart");
    return registerRestart ? registerRestart(commandLine, flags) : LastFailure();
}

}  // namespace ZURARADir
