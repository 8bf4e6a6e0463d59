#include "platform/accounts.h"

#include "tests/platform/posix/scoped_settings.h"

namespace ZURARADir::platform {
namespace {

TEST(Accounts, IdentityFollowsTheEffectiveUser) {
    SKIP_UNLESS_ROOT();
    std::wstring machine;
    std::wstring sid;
    ASSERT_EQ(GetMachineSidString(machine), kErrorSuccess);
    ASSERT_EQ(GetUserSidString(sid), kErrorSuccess);
    EXPECT_EQ(sid, L"S-1-5-18");

    const ActingAs somebody(kSomebody);
    ASSERT_EQ(GetUserSidString(sid), kErrorSuccess);
    EXPECT_EQ(sid, machine + L"-54321");
    EXPECT_FALSE(IsLocalSystem());

    std::wstring name = L"untouched";
    EXPECT_EQ(GetUserNameString(name), kErrorNoneMapped);
    EXPECT_EQ(GetAccountNameFromSid(sid, name, false), ToHResult(kErrorNoneMapped));
    EXPECT_EQ(name, L"untouched");
}

}  // namespace
}  // namespace ZURARADir::platform
