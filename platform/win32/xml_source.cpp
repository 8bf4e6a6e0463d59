#include "platform/win32/xml_source.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"
#include "platform/xml_parser.h"

namespace ZURARADir::platform {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr auto kNone = std::string_view::npos;

/// A masked name has "x-" for every "x" and "x." for every colon. It is a valid name exactly when
/// the original is, has no prefix, and does not start with "xml".
constexpr char kEscape = 'x';
constexpr char kForEscape = '-';
constexpr char kForColon = '.';

/// The XML declaration at the start of a document, or nothing.
std::string_view DeclarationOf(std::string_view document) {
    constexpr std::string_view kStart = "<?xml";
    const bool declared =
        document.starts_with(kStart) && document.find_first_of(kBlanks) == kStart.size();
    return declared ? document.substr(0, document.find("?>")) : std::string_view();
}

/// The quoted value that follows a name in the declaration, or nothing.
std::string_view ValueOf(std::string_view declaration, std::string_view name) {
    for (;;) {
        const std::size_t open = declaration.find_first_of("\"'");
        const std::size_t close =
            open == kNone ? kNone : declaration.find(declaration[open], open + 1);
        if (close == kNone) {
            return {};
        }
        if (declaration.substr(0, open).find(name) != kNone) {
            return declaration.substr(open + 1, close - open - 1);
        }
        declaration.remove_prefix(close + 1);
    }
}

bool IsEncodingName(std::string_view name) {
    return name.find_first_of(kLetters) == 0 &&
           name.find_first_not_of(std::string(kLetters) + "0123456789._-") == kNone;
}

/// The length of what the text starts with and is no tag; 0 at a tag.
std::size_t LengthOfNonTag(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> kBrackets[] = {
        {"<?", "?>"}, {"<!--", "-->"}, {"<![CDATA[", "]]>"}};
    for (const auto& [open, close] : kBrackets) {
        if (text.starts_with(open)) {
            const std::size_t end = text.find(close, open.size());
            return end == kNone ? text.size() : end + close.size();
        }
    }
    if (text.starts_with("<!")) {
        throw XmlSyntaxError("the document has a document type declaration");
    }
    return std::min(text.find('<'), text.size());
}

/// Appends the tag that the text starts with, and gives the length that it had.
std::size_t AppendMaskedTag(std::string& masked, std::string_view text) {
    char quote = 0;
    std::size_t length = 0;
    while (length < text.size()) {
        const char byte = text[length++];
        if (quote == 0 && (byte == kEscape || byte == ':')) {
            masked += {kEscape, byte == ':' ? kForColon : kForEscape};
            continue;
        }
        masked += byte;
        if (quote != 0) {
            quote = byte == quote ? '\0' : quote;
        } else if (byte == '"' || byte == '\'') {
            quote = byte;
        } else if (byte == '>') {
            break;
        }
    }
    return length;
}

std::string MaskNames(std::string_view document) {
    std::string masked;
    masked.reserve(document.size());
    while (!document.empty()) {
        const std::size_t plain = LengthOfNonTag(document);
        masked += document.substr(0, plain);
        document.remove_prefix(plain != 0 ? plain : AppendMaskedTag(masked, document));
    }
    return masked;
}

XmlSource AsDeclared(std::string_view bytes) {
    if (bytes.find('\0') != kNone) {
        throw XmlSyntaxError("the document contains a NUL");
    }
    XmlSource source = {MaskNames(bytes), std::nullopt};
    if (const std::string_view text = DeclarationOf(source.bytes); !text.empty()) {
        source.declaration = {std::string(ValueOf(text, "version")),
                              std::string(ValueOf(text, "encoding")),
                              std::string(ValueOf(text, "standalone"))};
    }
    return source;
}

/// For bytes that are UTF-8 whatever they declare.
XmlSource AsUtf8(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) {
        bytes.remove_prefix(kUtf8Mark.size());
    }
    XmlSource source = AsDeclared(bytes);
    const std::string_view encoding = ValueOf(DeclarationOf(source.bytes), "encoding");
    if (IsEncodingName(encoding)) {
        const auto position = static_cast<std::size_t>(encoding.data() - source.bytes.data());
        source.bytes.replace(position, encoding.size(), "UTF-8");
    }
    return source;
}

std::wstring DecodeUtf16(std::span<const std::uint8_t> bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) {
        throw XmlSyntaxError("the document ends inside a character");
    }
    const std::size_t high = bigEndian ? 0 : 1;
    std::wstring text(bytes.size() / 2, L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<wchar_t>(bytes[2 * i + high] << 8 | bytes[2 * i + 1 - high]);
    }
    return text;
}

}  // namespace

XmlSource XmlSource::FromBytes(std::span<const std::uint8_t> bytes) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Without a mark, UTF-16 shows in the zero half of the first character, which is ASCII.
    const std::size_t zero = raw.substr(0, 2).find('\0');
    const bool bigEndian = raw.starts_with("\xFE\xFF") || zero == 0;
    if (bigEndian || raw.starts_with("\xFF\xFE") || zero == 1) {
        return FromText(DecodeUtf16(bytes, bigEndian));
    }
    return raw.starts_with(kUtf8Mark) ? AsUtf8(raw) : AsDeclared(raw);
}

XmlSource XmlSource::FromText(std::wstring_view text) {
    return AsUtf8(ToUtf8(text));
}

std::string UnmaskName(std::string_view masked) {
    std::string name;
    char previous = 0;
    for (const char byte : masked) {
        if (previous != kEscape) {
            name += byte;
        } else if (byte == kForColon) {
            name.back() = ':';
        }
        previous = byte;
    }
    return name;
}

}  // namespace ZURARADir::platform
