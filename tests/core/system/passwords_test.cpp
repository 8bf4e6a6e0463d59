#include "core/system/passwords.h"

#include <gtest/gtest.h>

namespace ZURARADir::test {
namespace {

TEST(Passwords, NeedThreeClassesOfCharacter) {
    const std::pair<const wchar_t*, HRESULT> cases[] = {
        {L"Abc1", S_OK},          {L"ab 1", S_OK},      {L"Ab!", S_OK},   {L"A1-", S_OK},
        {L"\u00C4\u00E41", S_OK}, {L"abc123", S_FALSE}, {L"aB", S_FALSE}, {L"a!? ", S_FALSE},
        {L"a1\u4E2D", S_FALSE},   {L"", S_FALSE},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CheckCharacterClassMix(text), expected) << text;
    }
    EXPECT_EQ(CheckCharacterClassMix(L"Abc1", 3), S_FALSE);
    EXPECT_EQ(CheckCharacterClassMix(L"Abc1", -1), S_FALSE);
}

TEST(Passwords, AreWipedInPlace) {
    std::wstring text = L"a secret that is too long for the string object itself";
    const std::wstring_view buffer = text;
    EXPECT_EQ(WipeString(text), S_OK);
    EXPECT_EQ(buffer, std::wstring(text.size(), 0x3F3F));
}

TEST(Passwords, SurviveTheAnsiCodePageOfTheThreadOrNot) {
    const LCID previous = GetThreadLocale();
    ASSERT_TRUE(SetThreadLocale(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
    EXPECT_TRUE(IsAnsiRepresentable(L""));
    EXPECT_TRUE(IsAnsiRepresentable(L"K\u00E4se? 5 \u20AC"));
    EXPECT_FALSE(IsAnsiRepresentable(L"\u0416"));
    EXPECT_FALSE(IsAnsiRepresentable(L"\u0100")) << "has only a look-alike";

    EXPECT_TRUE(SetThreadLocale(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)));
    EXPECT_TRUE(IsAnsiRepresentable(L"\u65E5\u672C"));
    SetThreadLocale(previous);
}

}  // namespace
}  // namespace ZURARADir::test
