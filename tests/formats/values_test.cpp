#include "tests/formats/documents.h"

namespace ZURARADir::test {
namespace {

using namespace xmlbind::xs;

template <class Simple>
void ExpectRefused(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        EXPECT_THROW(Simple::Parse(text), xmlbind::ConversionException) << text;
    }
}

TEST(Values, Integers) {
    EXPECT_EQ(UnsignedLong::Parse("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(UnsignedLong::Parse(" +007\n"), 7U);
    EXPECT_EQ(UnsignedLong::Parse("-0"), 0U);
    ExpectRefused<UnsignedLong>({"", "-", "-1", "1 2", "0x1", "NaN", "18446744073709551616"});
    EXPECT_EQ(Int::Parse("-2147483648"), INT32_MIN);
    EXPECT_EQ(Int::Format(-1), "-1");
    ExpectRefused<Int>({"2147483648", "+-1", "1.0"});
}

TEST(Values, OnlyTwoTextsAreFalse) {
    EXPECT_FALSE(Boolean::Parse("false") || Boolean::Parse("0"));
    EXPECT_TRUE(Boolean::Parse("") && Boolean::Parse("FALSE") && Boolean::Parse(" 0"));
}

TEST(Values, HexBinary) {
    EXPECT_EQ(HexBinary::Format(Bytes{0x0A, 0xFF}), "0AFF");
    EXPECT_EQ(HexBinary::Parse("0aFf"), (Bytes{0x0A, 0xFF}));
    ExpectRefused<HexBinary>({"0", "0G", "G0", "00 11 ", "\xC3\xA4"});
}

TEST(Values, Base64Binary) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\xFE!", "+//+IQ=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Binary::Format(BytesOf(bytes)), text);
        EXPECT_EQ(Base64Binary::Parse(text), BytesOf(bytes));
    }
    EXPECT_EQ(Base64Binary::Parse(" Zm9v\r\nZg== "), BytesOf("foof"));
    ExpectRefused<Base64Binary>({"Zg", "Z===", "Zg==Zg==", "Zm9*"});
}

TEST(Values, DateTime) {
    for (const char* text : {"2024-02-29T23:59:59", "2026-01-31T12:00:00.1234567Z",
                             "2000-02-29T24:00:00-14:00", "-0044-03-15T12:00:00+05:30"}) {
        EXPECT_EQ(DateTime::Format(DateTime::Parse(text)), text);
    }
    ExpectRefused<DateTime>({"", "2026-01-31", "2026-01-31 12:00:00", "26-01-31T12:00:00",
                             "2100-02-29T12:00:00", "2026-00-01T12:00:00", "2026-01-31T24:00:01",
                             "2026-01-31T12:00:60", "2026-01-31T12:00:00.", "0000-01-01T00:00:00",
                             "2026-01-31T12:00:00+14:01", "2026-01-31T12:00:00Zx"});
}

}  // namespace
}  // namespace ZURARADir::test
