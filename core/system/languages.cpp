#include "core/system/languages.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <optional>
#include <vector>

#include "core/system/file_search.h"
#include "core/system/registry.h"
#include "platform/text.h"

namespace ZURARADir {
namespace {

using Tokens = std::vector<std::wstring>;

constexpr wchar_t kLanguageKey[] = L"Software\\Velmorin\\Corvexa\\GUI\\Language";
constexpr wchar_t kSkipPrimary[] = L"<SKIP_PRIMARY>";
constexpr wchar_t kLastResort[] = L"US";

struct LanguageCode {
    LANGID language;
    const wchar_t* tokens;
};

constexpr LanguageCode LanguageCodeTable[] = {
    {0x0009, L"US"},
    {0x000C, L"FR"},
    {0x0007, L"GR"},
    {0x0010, L"IT"},
    {0x000A, L"SP,LA"},
    {0x0006, L"DK"},
    {0x0014, L"NO"},
    {0x001D, L"SE"},
    {0x000B, L"FI"},
    {0x0416, L"BR,<SKIP_PRIMARY>"},
    {0x0016, L"PT"},
    {0x0013, L"NL"},
    {0x000E, L"HU"},
    {0x001F, L"TR"},
    {0x0005, L"CS"},
    {0x0015, L"PL"},
    {0x0008, L"GK"},
    {0x000D, L"IL,EH"},
    {0x0019, L"RU"},
    {0x001B, L"SK,CS"},
    {0x0024, L"SL"},
    {0x0011, L"JP"},
    {0x0404, L"CHT,<SKIP_PRIMARY>"},
    {0x0C04, L"CHT,<SKIP_PRIMARY>"},
    {0x0004, L"CH"},
    {0x001E, L"TH,TE"},
    {0x0012, L"KR"},
};

/// Only the first token of a list counts when it is empty.
Tokens Split(const std::wstring& list) {
    Tokens tokens;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(L',', start), list.size());
        if (tokens.empty() || end > start) {
            tokens.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return tokens;
}

Tokens::const_iterator FindToken(const Tokens& tokens, const std::wstring& token) {
    return std::ranges::find(tokens, platform::ToLower(token), platform::ToLower);
}

std::optional<std::wstring> ReadSetting(HKEY root, const std::wstring& name) {
    std::wstring text;
    if (ReadShortText(root, kLanguageKey, KEY_READ | KEY_WOW64_32KEY, name, text)) {
        return std::nullopt;
    }
    return text;
}

Tokens RegisteredToken(HKEY root, const std::wstring& name) {
    const auto token = ReadSetting(root, name);
    return token ? Tokens{*token} : Tokens{};
}

Tokens RegisteredList(LANGID language) {
    wchar_t name[std::size(L"0xFFFF")];
    std::swprintf(name, std::size(name), L"0x%.4X", language);
    const auto list = ReadSetting(HKEY_LOCAL_MACHINE, name);
    return list ? Split(*list) : Tokens{};
}

Tokens BuiltInList(LANGID language) {
    const auto* row = std::ranges::find(LanguageCodeTable, language, &LanguageCode::language);
    return row != std::end(LanguageCodeTable) ? Split(row->tokens) : Tokens{};
}

Tokens TokensToTry(LANGID language) {
    Tokens tokens = RegisteredToken(HKEY_CURRENT_USER, L"Current");
    bool skipPrimary = false;
    for (const auto listOf : {RegisteredList, BuiltInList}) {
        const Tokens full = listOf(language);
        const auto marker = FindToken(full, kSkipPrimary);
        tokens.insert(tokens.end(), full.begin(), marker);
        skipPrimary = skipPrimary || marker != full.end();
        if (!skipPrimary) {
            std::ranges::move(listOf(PRIMARYLANGID(language)), std::back_inserter(tokens));
        }
    }
    std::ranges::move(RegisteredToken(HKEY_LOCAL_MACHINE, L"Default"), std::back_inserter(tokens));
    tokens.push_back(kLastResort);
    return tokens;
}

/// Any user can choose a token, and the file that it leads to is loaded as a library.
bool IsPlainName(const std::wstring& token) {
    // A search takes the angle brackets and the quotation mark for wildcards too.
    return token.find_first_of(L"\\/:*?<>\"") == token.npos && token.find(L"..") == token.npos;
}

std::size_t FindPlaceholder(const std::wstring& path, std::size_t start) {
    return std::min(path.find(L"%s", start), path.find(L"%S", start));
}

std::wstring WithToken(std::wstring path, const std::wstring& token) {
    constexpr std::size_t kPlaceholderLength = 2;
    for (std::size_t at = 0; (at = FindPlaceholder(path, at)) != path.npos; at += token.size()) {
        path.replace(at, kPlaceholderLength, token);
    }
    return path;
}

}  // namespace

bool HasLanguagePlaceholder(const std::wstring& path) {
    return FindPlaceholder(path, 0) != path.npos;
}

std::wstring SelectLanguageFile(LANGID language, const std::wstring& path, std::wstring* token) {
    const Tokens tokens = TokensToTry(language);
    const auto chosen = std::ranges::find_if(tokens, [&](const std::wstring& candidate) {
        return IsPlainName(candidate) && CanBeFound(WithToken(path, candidate));
    });
    const bool found = chosen != tokens.end();
    if (token) {
        *token = found ? *chosen : L"";
    }
    return found ? WithToken(path, *chosen) : L"";
}

LANGID LangIdFromToken(const std::wstring& token) {
    for (const LanguageCode& row : LanguageCodeTable) {
        const Tokens tokens = Split(row.tokens);
        if (FindToken(tokens, token) != tokens.end()) {
            return MAKELANGID(PRIMARYLANGID(row.language), SUBLANG_DEFAULT);
        }
    }
    return 0;
}

}  // namespace ZURARADir
