/*
 * Turns the UTF-8 bytes of a written document into the bytes of the target encoding. UTF-8 needs
 * at most a byte-order mark in front; the others go through wide text and then to two-byte units
 * or single bytes. The name selects the kind of encoding, while the two flags set the byte order
 * and the mark.
 */
#include "formats/xml/encoding.h"

#include "formats/xml/errors.h"
#include "platform/text.h"

namespace xmlbind {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr std::uint8_t kUtf8ByteOrderMark[] = {0xEF, 0xBB, 0xBF};

Bytes ToUtf16Bytes(std::wstring_view text, const Encoding& encoding) {
    std::u16string units = platform::ToUtf16(text);
    // The mark is inserted as an ordinary unit, so the loop gives it the right byte order too: FE
    // FF for big-endian, FF FE otherwise.
    units.insert(0, encoding.byteOrderMark ? 1 : 0, kByteOrderMark);
    Bytes bytes;
    for (const char16_t unit : units) {
        // The cast keeps the low eight bits. The unit 0x20AC becomes 20 AC in big-endian order and
        // AC 20 in little-endian order.
        bytes.push_back(static_cast<std::uint8_t>(encoding.bigEndian ? unit >> 8 : unit));
        bytes.push_back(static_cast<std::uint8_t>(encoding.bigEndian ? unit : unit >> 8));
    }
    return bytes;
}

Bytes ToSingleBytes(std::wstring_view text, char32_t lastCharacter) {
    Bytes bytes;
    while (!text.empty()) {
        const char32_t character = platform::TakeCharacter(text);
        // In both encodings a character's number is its byte, so a comparison with the last one is
        // enough: U+00E9 fits ISO-8859-1 as E9 but is beyond the 7F of US-ASCII.
        if (character > lastCharacter) {
            throw DataTargetUnavailableException(
                L"COM error while saving: the encoding lacks a character of the document");
        }
        bytes.push_back(static_cast<std::uint8_t>(character));
    }
    return bytes;
}

}  // namespace

Encoding Encoding::Named(const std::wstring& name) {
    const std::wstring lower = platform::ToLower(name);
    // The name keeps its spelling because it is also written into the declaration. "UTF-16LE" sets
    // neither flag.
    return {name, lower == L"utf-16be", lower == L"utf-16"};
}

Bytes Encode(Bytes utf8, const Encoding& encoding) {
    const std::wstring name = platform::ToLower(encoding.name);
    if (name == L"utf-8") {
        if (encoding.byteOrderMark) {
            utf8.insert(utf8.begin(), std::begin(kUtf8ByteOrderMark), std::end(kUtf8ByteOrderMark));
        }
        return utf8;
    }
    const std::wstring text = platform::FromUtf8(std::string(utf8.begin(), utf8.end()));
    if (name == L"utf-16" || name == L"utf-16le" || name == L"utf-16be") {
        return ToUtf16Bytes(text, encoding);
    }
    if (name == L"iso-8859-1" || name == L"us-ascii") {
        return ToSingleBytes(text, name == L"us-ascii" ? 0x7F : 0xFF);
    }
    throw DataTargetUnavailableException(L"COM error while saving: unknown encoding " +
                                         encoding.name);
}

}  // namespace xmlbind
