#include "core/system/windows_version.h"

#include "tests/core/system/machine.h"
#include "tests/support/child_process.h"

namespace ZURARADir::test {
namespace {

/// The conditions from 0 to 10 that hold, each as a hexadecimal digit.
std::string Holding(bool orGreater) {
    std::string digits;
    for (std::uint32_t condition = 0; condition <= 10; ++condition) {
        if (IsWindowsVersion(WindowsVersion{condition}, orGreater)) {
            digits += "0123456789a"[condition];
        }
    }
    return digits;
}

const Role kVersionReporter("version-reporter", [](const Arguments&) {
    Say(Holding(false));
    Say(Holding(true));
    return 0;
});

using Versions = Machine;

TEST_F(Versions, EachConditionHoldsOnItsOwnSystems) {
    if (!RunsOnWine()) {
        GTEST_SKIP() << "needs Wine, which starts a program on the Windows of one's choice";
    }
    const struct {
        const wchar_t* system;
        const char* exactly;
        testing::Matcher<std::string> orGreater;
    } cases[] = {
        {L"win2k", "01", "01"},
        {L"winxp", "27", "012467"},
        {L"win2003", "", "0246"},
        {L"vista", "59", "01245679"},
        {L"win2008", "5", "02456"},
        {L"win8", "", "012456789"},
        // Wine may take this one for the server of the same version.
        {L"win7", "8", testing::HasSubstr("8")},
    };
    for (const auto& [system, exactly, orGreater] : cases) {
        SetText(HKEY_CURRENT_USER, L"Software\\Wine\\AppDefaults\\core_system_tests.exe",
                L"Version", system);
        ChildProcess child(kVersionReporter);
        EXPECT_EQ(child.Receive(), exactly) << system;
        EXPECT_THAT(child.Receive(), testing::Optional(orGreater)) << system;
    }
}

TEST(Editions, AreThoseThatWindowsReports) {
    OSVERSIONINFOEXW version = {};
    version.dwOSVersionInfoSize = sizeof version;
    ASSERT_TRUE(GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version)));
    EXPECT_EQ(IsNotHomeEdition(), (version.wSuiteMask & VER_SUITE_PERSONAL) == 0);

    DWORD product = PRODUCT_UNDEFINED;
    EXPECT_EQ(GetWindowsProductType(product), S_OK);
    EXPECT_NE(product, DWORD{PRODUCT_UNDEFINED});
}

}  // namespace
}  // namespace ZURARADir::test
