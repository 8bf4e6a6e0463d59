#include "core/system/identity.h"

#include <windows.h>

#define SECURITY_WIN32
#include <security.h>

#include "platform/win32/tokens.h"
#include "tests/core/system/intercept.h"
#include "tests/core/system/machine.h"

namespace ZURARADir::test {
namespace {

using platform::Out;
using platform::UniqueHandle;

class Identity : public testing::Test {
protected:
    ~Identity() override { RevertToSelf(); }

    static void ImpersonateWithDenyOnly(WELL_KNOWN_SID_TYPE group) {
        alignas(SID) BYTE sid[SECURITY_MAX_SID_SIZE];
        DWORD size = sizeof sid;
        ASSERT_TRUE(CreateWellKnownSid(group, nullptr, sid, &size));
        SID_AND_ATTRIBUTES denied = {sid, 0};
        UniqueHandle own;
        UniqueHandle filtered;
        ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_ALL_ACCESS, Out(own)));
        ASSERT_TRUE(
            CreateRestrictedToken(own.get(), 0, 1, &denied, 0, nullptr, 0, nullptr, Out(filtered)));
        ASSERT_TRUE(ImpersonateLoggedOnUser(filtered.get()));
    }
};

TEST_F(Identity, AnyDenyOnlyGroupMakesATokenFiltered) {
    if (!RunsOnWine()) {
        GTEST_SKIP() << "needs the unfiltered administrator that Wine makes of every user";
    }
    bool filtered = true;
    EXPECT_TRUE(IsUnfilteredAdmin(&filtered));
    EXPECT_FALSE(filtered);
    EXPECT_FALSE(IsBackupOperator());

    ImpersonateWithDenyOnly(WinInteractiveSid);
    EXPECT_TRUE(IsUserAdmin());
    EXPECT_FALSE(IsUnfilteredAdmin(nullptr));

    ImpersonateWithDenyOnly(WinBuiltinAdministratorsSid);
    EXPECT_FALSE(IsUserAdmin());
    EXPECT_FALSE(IsUnfilteredAdmin(&filtered));
    EXPECT_TRUE(filtered);
}

TEST_F(Identity, AnUnreadableTokenCountsAsFilteredAndHasNoSession) {
    const auto read =
        INTERCEPT(GetTokenInformation, [](auto...) { return FailWith(ERROR_ACCESS_DENIED); });
    bool filtered = false;
    EXPECT_FALSE(IsUnfilteredAdmin(&filtered));
    EXPECT_TRUE(filtered);
    EXPECT_EQ(GetLogonSessionId(), L"");
}

TEST_F(Identity, NetworkServiceCountsOnlyWhileImpersonated) {
    ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
    EXPECT_FALSE(IsNetworkService());

    SID service = {SID_REVISION, 1, {SECURITY_NT_AUTHORITY}, {20}};
    const auto read = INTERCEPT(
        GetTokenInformation, [&](HANDLE token, auto kind, void* buffer, DWORD size, DWORD* needed) {
            const BOOL filled =
                REAL(L"advapi32", GetTokenInformation)(token, kind, buffer, size, needed);
            if (filled) {
                static_cast<TOKEN_USER*>(buffer)->User.Sid = &service;
            }
            return filled;
        });
    EXPECT_TRUE(IsNetworkService());
    RevertToSelf();
    EXPECT_FALSE(IsNetworkService());
}

TEST_F(Identity, ALocalAccountGetsAPrincipalNameFromItsSamName) {
    if (!RunsOnWine()) {
        GTEST_SKIP() << "needs an account without a principal name";
    }
    std::wstring user;
    std::wstring computer;
    std::wstring name;
    platform::GetUserNameString(user);
    platform::GetComputerNameString(computer);
    EXPECT_EQ(GetUserPrincipalName(name), platform::kErrorSuccess);
    EXPECT_EQ(name, user + L'@' + computer);
}

TEST_F(Identity, AQualifiedUserNameIsEmptiedOnlyWhenItFailsOnceItsLengthIsKnown) {
    for (const bool lengthIsKnown : {false, true}) {
        SCOPED_TRACE(lengthIsKnown);
        const auto ask = INTERCEPT(
            GetUserNameExW, [&](EXTENDED_NAME_FORMAT, wchar_t* buffer, ULONG* size) -> BOOLEAN {
                if (!buffer && lengthIsKnown) {
                    *size = 8;
                    return FailWith(ERROR_MORE_DATA);
                }
                return FailWith(ERROR_NO_SUCH_DOMAIN);
            });
        std::wstring name = L"earlier";
        EXPECT_EQ(platform::GetUserNameExString(platform::kNameSamCompatible, name),
                  ERROR_NO_SUCH_DOMAIN);
        EXPECT_EQ(name, lengthIsKnown ? L"" : L"earlier");
    }
}

TEST_F(Identity, TheLogonSessionIsWrittenHighPartFirst) {
    EXPECT_EQ(GetLogonSessionId().size(), std::size("00000000:000003e7") - 1);

    const auto read = INTERCEPT(GetTokenInformation,
                                [](HANDLE, auto, void* buffer, DWORD, DWORD* needed) -> BOOL {
                                    *needed = sizeof(TOKEN_STATISTICS);
                                    if (!buffer) {
                                        return FailWith(ERROR_INSUFFICIENT_BUFFER);
                                    }
                                    auto* statistics = static_cast<TOKEN_STATISTICS*>(buffer);
                                    statistics->AuthenticationId = {.LowPart = 999, .HighPart = -2};
                                    return TRUE;
                                });
    EXPECT_EQ(GetLogonSessionId(), L"fffffffe:000003e7");
}

}  // namespace
}  // namespace ZURARADir::test
