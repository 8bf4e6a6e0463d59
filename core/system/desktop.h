#pragma once

#include "core/system/owners.h"
#include "platform/status.h"

/// Windows, messages, the screen, fonts and icons.
namespace ZURARADir {

/// Brings a window to the front; with `altTab`, as that key would. Fails only where Windows lacks
/// the function for it.
platform::Win32Error SwitchToWindow(HWND window, bool altTab);

/// Gives a window of the calling thread the focus and the foreground, even while another thread has
/// them. The other two arguments are not used, and the result is always 0.
DWORD ForceForegroundWindow(HWND window, DWORD = 0, DWORD = 0);

/// Waits without limit for an object, dispatching the thread's messages meanwhile. The result is
/// that of a wait: WAIT_OBJECT_0 when the object is signalled.
DWORD WaitWithMessageLoop(HANDLE object);

bool IsColorDepthAtLeast8();

/// Whether the desktop that receives the user's input cannot be opened for the moment.
bool IsInputDesktopBusy();

/// The default face, 11 units high and as heavy as can be. The font is null after a failure.
void CreateHeavyFont(UniqueFont& font);

/// Loads an icon in that size: scaled down by the common controls, where the process has loaded a
/// version that can, or else as a shared icon.
HRESULT LoadIconScaled(HINSTANCE instance, const wchar_t* name, int width, int height, HICON& icon);

}  // namespace ZURARADir
