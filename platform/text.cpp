#include "platform/text.h"

#include <optional>

namespace ZURARADir::platform {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

template <class Unit>
char32_t Take(std::basic_string_view<Unit>& text) {
    const auto first = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    if (sizeof(Unit) == 2 && first >= kHighSurrogates && first < kLowSurrogates && !text.empty()) {
        const auto second = static_cast<char32_t>(text.front());
        if (second >= kLowSurrogates && second < kSurrogatesEnd) {
            text.remove_prefix(1);
            return kFirstSupplementary + ((first - kHighSurrogates) << 10) + second -
                   kLowSurrogates;
        }
    }
    return first;
}

template <class Unit>
void Append(std::basic_string<Unit>& text, char32_t character) {
    if (sizeof(Unit) == 2 && character >= kFirstSupplementary) {
        text += static_cast<Unit>(kHighSurrogates + ((character - kFirstSupplementary) >> 10));
        character = kLowSurrogates + (character & 0x3FF);
    }
    text += static_cast<Unit>(character);
}

template <class To, class From>
std::basic_string<To> Recode(std::basic_string_view<From> text) {
    std::basic_string<To> result;
    result.reserve(text.size());
    while (!text.empty()) {
        Append(result, Take(text));
    }
    return result;
}

/// Takes a valid sequence of two to four bytes off the text, if that is what it starts with.
std::optional<char32_t> TakeUtf8Sequence(std::string_view& text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kFirstSupplementary};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < length) {
        return std::nullopt;
    }
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = character << 6 | (byte & 0x3F);
    }
    if (character < kSmallestOfLength[length] || character > kLastCharacter ||
        (character >= kHighSurrogates && character < kSurrogatesEnd)) {
        return std::nullopt;
    }
    text.remove_prefix(length);
    return character;
}

}  // namespace

char32_t TakeCharacter(std::wstring_view& text) {
    return Take(text);
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    if (character > kLastCharacter) {
        text += '\xFF';
        return;
    }
    const int following = character < 0x800 ? 1 : character < kFirstSupplementary ? 2 : 3;
    text += static_cast<char>(0xFF80U >> following | character >> 6 * following);
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
}

std::string ToUtf8(std::wstring_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        AppendUtf8(result, Take(text));
    }
    return result;
}

std::wstring FromUtf8(std::string_view text) {
    std::wstring result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        if (const auto character = byte < 0x80 ? std::nullopt : TakeUtf8Sequence(text)) {
            Append(result, *character);
        } else {
            Append(result, byte < 0x80 ? byte : kLowSurrogates + byte);
            text.remove_prefix(1);
        }
    }
    return result;
}

std::u16string ToUtf16(std::wstring_view text) {
    return Recode<char16_t>(text);
}

std::wstring FromUtf16(std::u16string_view text) {
    return Recode<wchar_t>(text);
}

}  // namespace ZURARADir::platform
