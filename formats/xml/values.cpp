/*
 * Converts values to the UTF-8 text of XML Schema types and back. Each type pairs a Format with a
 * Parse; the integer types share ParseInteger, and the binary ones look digits up in tables built
 * at compile time. Malformed numbers and binary text end in RequireValid, which throws
 * ConversionException naming the type, while Boolean::Parse accepts whatever it is given.
 */
#include "formats/xml/values.h"

#include <array>
#include <charconv>

#include "formats/xml/errors.h"
#include "platform/text.h"

namespace xmlbind {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Lies above every digit value, the highest being 63, and has all its bits set, which
// HexBinary::Parse uses.
constexpr std::uint8_t kNoDigit = 0xFF;

/// What each character is worth as a digit of one of these alphabets.
constexpr auto DigitValues(std::initializer_list<std::string_view> alphabets) {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNoDigit);
    for (const std::string_view digits : alphabets) {
        for (std::uint8_t value = 0; value < digits.size(); ++value) {
            values[static_cast<std::uint8_t>(digits[value])] = value;
        }
    }
    return values;
}

// The second alphabet adds the lower-case letters and sets the decimal digits to the same values
// again.
constexpr auto kHexValues = DigitValues({kHexDigits, "0123456789abcdef"});
constexpr auto kBase64Values = DigitValues({kBase64Digits});

void RequireValid(bool valid, std::string_view type) {
    if (!valid) {
        throw ConversionException(L"The text is not a valid " + platform::FromUtf8(type) + L".");
    }
}

bool IsXmlCharacter(char32_t c) {
    // The gap from D800 to DFFF holds the surrogates, which are no characters by themselves.
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

template <class Integer>
Integer ParseInteger(std::string_view text, std::string_view type) {
    text = TrimBlanks(text);
    // from_chars takes no minus for an unsigned type, so the sign of "-0" or "-00" is removed. A
    // lone "-" also passes this test, becomes empty and is then rejected.
    const bool minusZero = text.starts_with('-') && text.find_first_not_of('0', 1) == text.npos;
    // from_chars accepts no plus, so it is removed: "+5" is read as 5. In "+-5" it stays, so that
    // the text fails instead of being read as -5.
    if (minusZero || (text.starts_with('+') && !text.starts_with("+-"))) {
        text.remove_prefix(1);
    }
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects out-of-range numbers, such as 2147483648 for an int, and anything left after the
    // digits.
    RequireValid(error == std::errc() && end == text.data() + text.size(), type);
    return value;
}

}  // namespace

void RequireXmlText(std::wstring_view text) {
    // TakeCharacter shortens the view by what it reads, which is what ends the loop.
    while (!text.empty()) {
        if (!IsXmlCharacter(platform::TakeCharacter(text))) {
            throw InvalidTextException(L"The text holds a character that XML cannot carry.");
        }
    }
}

std::string_view TrimBlanks(std::string_view text) {
    // For blank text the search gives npos, and npos + 1 wraps to 0, so the result is empty.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(kBlanks));
}

namespace xs {

std::string String::Format(std::wstring_view value) {
    RequireXmlText(value);
    return platform::ToUtf8(value);
}

std::wstring String::Parse(std::string_view text) {
    return platform::FromUtf8(text);
}

std::string UnsignedLong::Format(std::uint64_t value) {
    return std::to_string(value);
}

std::uint64_t UnsignedLong::Parse(std::string_view text) {
    return ParseInteger<Value>(text, kName);
}

std::string Int::Format(std::int32_t value) {
    return std::to_string(value);
}

std::int32_t Int::Parse(std::string_view text) {
    return ParseInteger<Value>(text, kName);
}

std::string Boolean::Format(bool value) {
    return value ? "true" : "false";
}

bool Boolean::Parse(std::string_view text) {
    return text != "false" && text != "0";
}

std::string HexBinary::Format(ByteSpan value) {
    std::string text(2 * value.size(), '\0');
    for (auto digit = text.begin(); const std::uint8_t byte : value) {
        *digit++ = kHexDigits[byte >> 4];
        *digit++ = kHexDigits[byte & 0xF];
    }
    return text;
}

Bytes HexBinary::Parse(std::string_view text) {
    // An odd length rounds down, so the loop stays within the text; the check after it then
    // rejects the text.
    Bytes value(text.size() / 2);
    std::uint8_t allDigits = 0;
    for (auto digit = text.begin(); std::uint8_t & byte : value) {
        const std::uint8_t high = kHexValues[static_cast<std::uint8_t>(*digit++)];
        const std::uint8_t low = kHexValues[static_cast<std::uint8_t>(*digit++)];
        // Real digits set none but the low four bits, so the sum of all bits reaches kNoDigit just
        // when some character was no digit. One test after the loop is enough.
        allDigits |= high | low;
        byte = static_cast<std::uint8_t>(high << 4 | low);
    }
    RequireValid(text.size() % 2 == 0 && allDigits != kNoDigit, kName);
    return value;
}

std::string Base64Binary::Format(ByteSpan value) {
    std::string text;
    for (std::size_t start = 0; start < value.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, value.size() - start);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // Missing bytes count as zero, so that the group has 24 bits.
            group = group << 8 | (i < count ? value[start + i] : 0);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // A group of n bytes gives n + 1 digits and then padding: the single byte 4D makes the
            // group 4D0000, whose first two digits are 19 and 16, written "TQ==".
            text += i <= count ? kBase64Digits[group >> (18 - 6 * i) & 0x3F] : '=';
        }
    }
    return text;
}

Bytes Base64Binary::Parse(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return kBlanks.find(c) != kBlanks.npos; });
    RequireValid(digits.size() % 4 == 0, kName);
    // At most two are removed. Any other '=' is no digit and fails in the loop.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) {
        digits.pop_back();
    }

    Bytes value;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t digit : digits) {
        RequireValid(kBase64Values[digit] != kNoDigit, kName);
        bits = bits << 6 | kBase64Values[digit];
        bitCount += 6;
        // For "TQ", 19 and 16 make 12 bits with the value 1232; shifted right by the 4 left over,
        // that is 4D. Bits left at the end are dropped, and those shifted out at the top were
        // already written.
        if (bitCount >= 8) {
            bitCount -= 8;
            value.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return value;
}

}  // namespace xs
}  // namespace xmlbind
