#pragma once

#include <windows.h>

#include <string>

/// The suite names its language-specific files with tokens, such as "US" and "GR".
namespace ZURARADir {

/// Whether a path has a place for a token: "%s" or "%S".
bool HasLanguagePlaceholder(const std::wstring& path);

/// The first file that exists when these tokens are put in the placeholders of the path: the user's
/// choice, the registry's lists for the language and for its primary language, the built-in lists
/// for the two, the registry's default, and "US". "<SKIP_PRIMARY>" in a list for the language rules
/// out those for the primary language.
///
/// A token that could lead to another place, or match several names, is skipped. The result and
/// the chosen token, which may be null, are empty when there is no file.
std::wstring SelectLanguageFile(LANGID language, const std::wstring& path, std::wstring* token);

/// The language that the built-in table has for a token in any case, with its default
/// sub-language; 0 when there is none.
LANGID LangIdFromToken(const std::wstring& token);

}  // namespace ZURARADir
