#pragma once

#include <windows.h>

namespace ZURARADir {

/// Has the shell send that message to the window for every change that it makes anywhere below the
/// desktop. The result is the number of the registration, or 0 on failure.
ULONG RegisterShellChangeNotify(HWND window, UINT message);

bool UnregisterShellChangeNotify(ULONG registration);

/// Asks Windows to start the program again with that command line after a crash, a hang or an
/// update. A null command line withdraws the request. The flags are the RESTART_NO_ values.
HRESULT RegisterRestart(const wchar_t* commandLine, DWORD flags);

}  // namespace ZURARADir
