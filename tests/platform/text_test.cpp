#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace ZURARADir::platform {
namespace {

TEST(Text, ConvertsCharactersOfEveryLength) {
    const std::wstring wide = L"a\u00E4\u20AC\U0001F511";
    const std::string utf8 = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x94\x91";
    EXPECT_EQ(ToUtf8(wide), utf8);
    EXPECT_EQ(FromUtf8(utf8), wide);
    EXPECT_TRUE(ToUtf16(wide) == u"a\u00E4\u20AC\U0001F511");
    EXPECT_EQ(FromUtf16(ToUtf16(wide)), wide);
}

TEST(Text, KeepsEveryByteOfInvalidUtf8) {
    EXPECT_EQ(FromUtf8("\xC0\x80"), L"\xDCC0\xDC80");
    EXPECT_EQ(FromUtf8("\xED\xA0\x80"), L"\xDCED\xDCA0\xDC80");
    EXPECT_EQ(FromUtf8("\xE2\x82z"), L"\xDCE2\xDC82z");
}

TEST(Clock, PadsEveryField) {
    using namespace std::chrono;
    std::wstring text;
    EXPECT_EQ(GetUtcTimeString(text, sys_days(2024y / 2 / 9) + 3h + 4min + 5s + 7ms), kOk);
    EXPECT_EQ(text, L"2024-02-09T03:04:05.007");
}

}  // namespace
}  // namespace ZURARADir::platform
