#pragma once

#include <string>
#include <string_view>

/// Wide text is UTF-16 where wchar_t has 16 bits and UTF-32 elsewhere.
namespace ZURARADir::platform {

/// Takes the first character off a text that is not empty. A unit that is no character, such as a
/// lone surrogate, comes out as it is.
char32_t TakeCharacter(std::wstring_view& text);

void AppendUtf8(std::string& text, char32_t character);

/// A unit that is no character gives bytes that equal no valid UTF-8.
std::string ToUtf8(std::wstring_view text);

/// A byte that belongs to no character becomes the lone surrogate U+DC00 plus its value.
std::wstring FromUtf8(std::string_view text);

std::u16string ToUtf16(std::wstring_view text);
std::wstring FromUtf16(std::u16string_view text);

/// Lower case, whatever the locale: of every letter on Windows, of the ASCII letters elsewhere.
std::wstring ToLower(std::wstring text);

}  // namespace ZURARADir::platform
