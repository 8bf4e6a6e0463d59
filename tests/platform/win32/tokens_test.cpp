#include "platform/win32/tokens.h"

#include <gtest/gtest.h>

#include "platform/special_folders.h"

namespace ZURARADir::platform {
namespace {

struct ImpersonatingSelf {
    ImpersonatingSelf() { EXPECT_TRUE(ImpersonateSelf(SecurityImpersonation)); }
    ~ImpersonatingSelf() { RevertToSelf(); }
};

DWORD TypeOfCallersToken() {
    const auto type = GetTokenInformationBuffer(TokenType, nullptr);
    return type ? *reinterpret_cast<const DWORD*>(type.get()) : 0;
}

TEST(Tokens, TheThreadsTokenStandsForTheCallerWhileItImpersonates) {
    std::wstring processUser;
    ASSERT_EQ(GetUserSidString(processUser), kErrorSuccess);
    EXPECT_EQ(TypeOfCallersToken(), TokenPrimary);

    const ImpersonatingSelf impersonating;
    EXPECT_EQ(TypeOfCallersToken(), TokenImpersonation);
    std::wstring threadUser;
    EXPECT_EQ(GetUserSidString(threadUser), kErrorSuccess);
    EXPECT_EQ(threadUser, processUser);
    EXPECT_TRUE(GetSpecialFolder(SpecialFolder::UserAppData));
}

TEST(Tokens, AGivenTokenStaysOpen) {
    UniqueHandle token;
    ASSERT_EQ(GetThreadOrProcessToken(token), kErrorSuccess);
    EXPECT_NE(GetTokenInformationBuffer(TokenSessionId, token.get()), nullptr);
    EXPECT_NE(GetTokenInformationBuffer(TokenGroups, token.get()), nullptr);
}

TEST(Tokens, AFailureKeepsItsReasonAndLeavesTheTextAlone) {
    UniqueHandle unreadable;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE, Out(unreadable)));
    std::wstring sid = L"before";
    EXPECT_EQ(GetUserSidString(sid, unreadable.get()), kErrorAccessDenied);
    EXPECT_EQ(sid, L"before");
}

}  // namespace
}  // namespace ZURARADir::platform
