#include "core/system/shell.h"

#include <shlobj.h>

#include "core/system/desktop.h"
#include "core/system/windows_version.h"
#include "tests/core/system/intercept.h"
#include "tests/core/system/machine.h"

namespace ZURARADir::test {
namespace {

using Shell = Sandbox;

platform::UniqueHandle notified;

LRESULT CALLBACK Listener(HWND window, UINT message, WPARAM first, LPARAM second) {
    return message == WM_APP ? SetEvent(notified.get())
                             : DefWindowProcW(window, message, first, second);
}

TEST_F(Shell, ReportsAChangeToARegisteredWindow) {
    notified.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const UniqueWindow window = CreateMessageWindow(&Listener);
    const ULONG registration = RegisterShellChangeNotify(window.get(), WM_APP);
    ASSERT_NE(registration, 0u);

    SHChangeNotify(SHCNE_UPDATEDIR, SHCNF_PATHW | SHCNF_FLUSH, Folder().c_str(), nullptr);
    EXPECT_EQ(WaitWithMessageLoop(notified.get()), WAIT_OBJECT_0);

    EXPECT_FALSE(UnregisterShellChangeNotify(0));
    EXPECT_TRUE(UnregisterShellChangeNotify(registration));
    EXPECT_FALSE(UnregisterShellChangeNotify(registration));
}

TEST(RunTimeLookUps, ReportAMissingFunction) {
    EXPECT_EQ(RegisterRestart(nullptr, 0), S_OK);

    const auto lookUp = INTERCEPT(GetProcAddress, [](auto...) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return FARPROC{};
    });
    DWORD product = 0;
    EXPECT_EQ(RegisterRestart(nullptr, 0), HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND));
    EXPECT_EQ(GetWindowsProductType(product), HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND));
    EXPECT_EQ(SwitchToWindow(nullptr, false), Code(ERROR_PROC_NOT_FOUND));
}

}  // namespace
}  // namespace ZURARADir::test
