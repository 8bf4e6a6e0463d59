#include "core/system/desktop.h"

#include "core/system/look_up.h"
#include "core/system/results.h"

namespace ZURARADir {
namespace {

/// QS_ALLINPUT without raw, touch and pointer input, which later headers add to it.
constexpr DWORD kAllInput = 0xFF;
constexpr DWORD kInputArrived = WAIT_OBJECT_0 + 1;

/// ERROR_DLL_INIT_FAILED_LOGOFF, which not every set of headers has.
constexpr DWORD kErrorLoggingOff = 624;

constexpr int kLeastColorDepth = 8;
constexpr int kHeavyFontHeight = 11;

void ReleaseScreen(HDC screen) {
    ReleaseDC(nullptr, screen);
}

}  // namespace

platform::Win32Error SwitchToWindow(HWND window, bool altTab) {
    const auto switchToThisWindow =
        LookUpFunction<void WINAPI(HWND, BOOL)>(L"USER32.DLL", "SwitchToThisWindow");
    if (!switchToThisWindow) {
        return GetLastError();
    }
    switchToThisWindow(window, altTab);
    return ERROR_SUCCESS;
}

DWORD ForceForegroundWindow(HWND window, DWORD, DWORD) {
    // Only a thread that shares the input of the foreground thread may take the foreground.
    const DWORD foreground = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    AttachThreadInput(GetCurrentThreadId(), foreground, TRUE);
    SetFocus(window);
    SetForegroundWindow(window);
    AttachThreadInput(GetCurrentThreadId(), foreground, FALSE);
    return 0;
}

DWORD WaitWithMessageLoop(HANDLE object) {
    while (true) {
        const DWORD result = MsgWaitForMultipleObjects(1, &object, FALSE, INFINITE, kAllInput);
        if (result != kInputArrived) {
            return result;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

bool IsColorDepthAtLeast8() {
    const platform::Owned<HDC, &ReleaseScreen> screen(GetDC(nullptr));
    return screen && GetDeviceCaps(screen.get(), BITSPIXEL) >= kLeastColorDepth;
}

bool IsInputDesktopBusy() {
    const platform::Owned<HDESK, &CloseDesktop> desktop(
        OpenInputDesktop(0, FALSE, DESKTOP_READOBJECTS));
    return !desktop && (GetLastError() == ERROR_BUSY || GetLastError() == kErrorLoggingOff);
}

void CreateHeavyFont(UniqueFont& font) {
    font.reset(CreateFontW(kHeavyFontHeight, 0, 0, 0, FW_HEAVY, FALSE, FALSE, FALSE, ANSI_CHARSET,
                           OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, nullptr));
}

HRESULT LoadIconScaled(HINSTANCE instance, const wchar_t* name, int width, int height,
                       HICON& icon) {
    const auto loadScaledDown =
        LookUpFunction<HRESULT WINAPI(HINSTANCE, const wchar_t*, int, int, HICON*)>(
            L"comctl32.dll", "LoadIconWithScaleDown");
    const HRESULT result =
        loadScaledDown ? loadScaledDown(instance, name, width, height, &icon) : LastFailure();
    if (SUCCEEDED(result)) {
        return result;
    }
    icon = static_cast<HICON>(LoadImageW(instance, name, IMAGE_ICON, width, height,
                                         LR_SHARED | LR_LOADMAP3DCOLORS | LR_LOADTRANSPARENT));
    return icon ? S_OK : LastFailure();
}

}  // namespace ZURARADir
