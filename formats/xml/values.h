#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xmlbind {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// Throws InvalidTextException unless XML 1.0 can carry every character of the text.
void RequireXmlText(std::wstring_view text);

/// A valid xs:dateTime, in the lexical form in which it came.
class DateTimeValue {
public:
    /// Throws ConversionException for text that is none.
    explicit DateTimeValue(std::string_view text);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

/// The XML Schema simple types. Each formats an `Argument` as UTF-8, and parses a `Value` from it
/// or throws ConversionException.
namespace xs {

struct String {
    static constexpr std::string_view kName = "string";
    using Value = std::wstring;
    using Argument = std::wstring_view;
    static std::string Format(Argument value);
    static Value Parse(std::string_view text);
};

struct AnyURI : String {
    static constexpr std::string_view kName = "anyURI";
};

struct UnsignedLong {
    static constexpr std::string_view kName = "unsignedLong";
    using Value = std::uint64_t;
    using Argument = Value;
    static std::string Format(Argument value);
    static Value Parse(std::string_view text);
};

struct Int {
    static constexpr std::string_view kName = "int";
    using Value = std::int32_t;
    using Argument = Value;
    static std::string Format(Argument value);
    static Value Parse(std::string_view text);
};

/// Any text but "false" and "0" is true.
struct Boolean {
    static constexpr std::string_view kName = "boolean";
    using Value = bool;
    using Argument = Value;
    static std::string Format(Argument value);
    static Value Parse(std::string_view text);
};

struct HexBinary {
    static constexpr std::string_view kName = "hexBinary";
    using Value = Bytes;
    using Argument = ByteSpan;
    static std::string Format(Argument value);
    static Value Parse(std::string_view text);
};

struct Base64Binary {
    static constexpr std::string_view kName = "base64Binary";
    using Value = Bytes;
    using Argument = ByteSpan;
    static std::string Format(Argument value);
    static Value Parse(std::string_view text);
};

struct DateTime {
    static constexpr std::string_view kName = "dateTime";
    using Value = DateTimeValue;
    using Argument = const Value&;
    static std::string Format(Argument value) { return value.Text(); }
    static Value Parse(std::string_view text) { return Value(text); }
};

}  // namespace xs

/// The text without the blanks that XML Schema ignores around a number or a date.
std::string_view TrimBlanks(std::string_view text);

}  // namespace xmlbind
