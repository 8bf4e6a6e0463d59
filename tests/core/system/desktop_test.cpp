#include "core/system/desktop.h"

#include <thread>

#include "tests/core/system/intercept.h"
#include "tests/core/system/machine.h"

namespace ZURARADir::test {
namespace {

/// Signals the event that comes with WM_APP.
LRESULT CALLBACK Signaller(HWND window, UINT message, WPARAM event, LPARAM other) {
    return message == WM_APP ? SetEvent(reinterpret_cast<HANDLE>(event))
                             : DefWindowProcW(window, message, event, other);
}

TEST(Desktop, MessagesAreDispatchedDuringAWait) {
    const UniqueWindow window = CreateMessageWindow(&Signaller);
    const platform::UniqueHandle first(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const platform::UniqueHandle last(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::thread sender([&] {
        SendMessageW(window.get(), WM_APP, reinterpret_cast<WPARAM>(first.get()), 0);
        PostMessageW(window.get(), WM_APP, reinterpret_cast<WPARAM>(last.get()), 0);
    });
    EXPECT_EQ(WaitWithMessageLoop(last.get()), WAIT_OBJECT_0);
    sender.join();
    EXPECT_EQ(WaitForSingleObject(first.get(), 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitWithMessageLoop(nullptr), WAIT_FAILED);
}

TEST(Desktop, AWindowIsGivenTheFocus) {
    if (!RunsOnWine()) {
        GTEST_SKIP() << "would take the focus from whoever works at this machine";
    }
    const UniqueWindow window = CreateMessageWindow();
    ASSERT_NE(GetFocus(), window.get());
    EXPECT_EQ(ForceForegroundWindow(window.get()), 0u);
    EXPECT_EQ(GetFocus(), window.get());
    EXPECT_EQ(SwitchToWindow(window.get(), true), platform::kErrorSuccess);
}

TEST(Desktop, IsBusyForTwoReasonsOnly) {
    EXPECT_FALSE(IsInputDesktopBusy());
    const std::pair<DWORD, bool> cases[] = {{170, true}, {624, true}, {ERROR_ACCESS_DENIED, false}};
    for (const auto& each : cases) {
        const auto open = INTERCEPT(OpenInputDesktop, [&](auto...) {
            SetLastError(each.first);
            return HDESK{};
        });
        EXPECT_EQ(IsInputDesktopBusy(), each.second) << each.first;
    }
}

TEST(Desktop, HasColoursAndAHeavyFont) {
    EXPECT_TRUE(IsColorDepthAtLeast8());

    UniqueFont font;
    CreateHeavyFont(font);
    LOGFONTW described = {};
    ASSERT_NE(GetObjectW(font.get(), sizeof described, &described), 0);
    EXPECT_THAT(described,
                testing::FieldsAre(11, 0, 0, 0, 900, 0, 0, 0, 0, 2, 1, 2, 0, testing::StrEq(L"")));
}

TEST(Desktop, AnIconLoadsWithAndWithoutTheCommonControls) {
    const auto expectLoads = [] {
        HICON icon = nullptr;
        EXPECT_EQ(LoadIconScaled(nullptr, IDI_WARNING, 24, 24, icon), S_OK);
        EXPECT_TRUE(icon);
        EXPECT_TRUE(FAILED(LoadIconScaled(GetModuleHandleW(nullptr), L"missing", 24, 24, icon)));
        EXPECT_FALSE(icon);
    };
    expectLoads();
    const UniqueModule controls(LoadLibraryW(L"comctl32.dll"));
    expectLoads();
}

}  // namespace
}  // namespace ZURARADir::test
