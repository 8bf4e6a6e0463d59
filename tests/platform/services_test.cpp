#include <regex>

#include "platform/accounts.h"
#include "platform/com.h"
#include "platform/crypto.h"
#include "platform/process.h"
#include "platform/text.h"
#include "tests/support/sandbox.h"

namespace ZURARADir::platform {
namespace {

using test::Bytes;

TEST(Accounts, SidsLeadBackToTheNamesOfUserAndComputer) {
    std::wstring userSid, machineSid, user, qualifiedUser, computer, name;
    ASSERT_EQ(GetUserSidString(userSid), kErrorSuccess);
    ASSERT_EQ(GetMachineSidString(machineSid), kErrorSuccess);
    ASSERT_EQ(GetUserNameString(user), kErrorSuccess);
    ASSERT_EQ(GetUserNameExString(kNameSamCompatible, qualifiedUser), kErrorSuccess);
    ASSERT_EQ(GetComputerNameString(computer), kErrorSuccess);
    EXPECT_TRUE(std::regex_match(machineSid, std::wregex(LR"(S-1-5-21(-\d+){3})")));
    EXPECT_EQ(IsLocalSystem(), userSid == L"S-1-5-18");
    EXPECT_TRUE(qualifiedUser.ends_with(L'\\' + user));

    EXPECT_EQ(GetAccountNameFromSid(userSid, name, false), kOk);
    EXPECT_EQ(name, qualifiedUser);
    EXPECT_EQ(GetAccountNameFromSid(machineSid, name, true), kOk);
    EXPECT_EQ(name, computer);

    EXPECT_EQ(GetAccountNameFromSid(userSid, name, true), kFail);
    EXPECT_EQ(GetAccountNameFromSid(machineSid, name, false), kFail);
    EXPECT_EQ(GetAccountNameFromSid(L"no SID", name, false), ToHResult(kErrorInvalidSid));
    EXPECT_EQ(GetAccountNameFromSid(L"S-1-5-21-1-2-3-4321", name, false),
              ToHResult(kErrorNoneMapped));
    EXPECT_EQ(name, computer);
}

TEST(Crypto, DigestsMatchThePublishedValues) {
    Crypto& crypto = Crypto::System();
    const Bytes abc = {'a', 'b', 'c'};
    EXPECT_EQ(crypto.Digest(kAlgorithmSha1, abc),
              Bytes({0xA9, 0x99, 0x3E, 0x36, 0x47, 0x06, 0x81, 0x6A, 0xBA, 0x3E,
                     0x25, 0x71, 0x78, 0x50, 0xC2, 0x6C, 0x9C, 0xD0, 0xD8, 0x9D}));
    EXPECT_EQ(crypto.Digest(kAlgorithmMd5, {}),
              Bytes({0xD4, 0x1D, 0x8C, 0xD9, 0x8F, 0x00, 0xB2, 0x04, 0xE9, 0x80, 0x09, 0x98, 0xEC,
                     0xF8, 0x42, 0x7E}));
    EXPECT_FALSE(crypto.Digest(0x1234, abc));
}

TEST(Crypto, RandomBytesDoNotRepeat) {
    Bytes first(32);
    Bytes second(32);
    ASSERT_TRUE(Crypto::System().FillRandom(first) && Crypto::System().FillRandom(second));
    EXPECT_NE(first, second);
}

TEST(Com, GuidsAreFreshAndInRegistryForm) {
    std::wstring first;
    std::wstring second;
    ASSERT_EQ(NewGuid(first), kOk);
    ASSERT_EQ(NewGuid(second), kOk);
    EXPECT_NE(first, second);
    EXPECT_TRUE(
        std::regex_match(first, std::wregex(LR"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})")));
}

TEST(Process, TellsReadableAddressesFromOthers) {
    const int number = 0;
    EXPECT_TRUE(IsReadableAddress(&number));
    EXPECT_FALSE(IsReadableAddress(reinterpret_cast<const void*>(16)));
}

TEST(Text, LowersLettersAndNothingNextToThem) {
    EXPECT_EQ(ToLower(L"@AZ[`az{"), L"@az[`az{");
}

}  // namespace
}  // namespace ZURARADir::platform
