#pragma once

#include <windows.h>

#include <string>

/// Examining and overwriting texts such as passwords.
namespace ZURARADir {

/// S_OK when the text mixes at least three of: digits, upper-case letters, lower-case letters, and
/// characters that are neither digits nor letters. S_FALSE when it does not.
HRESULT CheckCharacterClassMix(const wchar_t* text, int length);
HRESULT CheckCharacterClassMix(const std::wstring& text);

/// Overwrites every byte of the text with 0x3F, in place and keeping its length. Always S_OK.
HRESULT WipeString(std::wstring& text) noexcept;

/// Whether the text comes back unchanged from the ANSI code page of the calling thread.
bool IsAnsiRepresentable(const std::wstring& text);

}  // namespace ZURARADir
