#pragma once

#include <string>

#include "core/system/owners.h"
#include "platform/status.h"

/// The files of the suite's components, found through the registry.
namespace ZURARADir {

/// The file of a component; where it has one per language, as SelectLanguageFile chooses it.
/// Language 0 stands for the user's interface language or, with `systemLanguage`, the system's.
/// The token may be null. E_INVALIDARG for an empty name or a null path; E_FAIL, with both texts
/// empty, when the component is not registered or has no file.
HRESULT GetComponentPath(const std::wstring& component, std::wstring* path, bool systemLanguage,
                         LANGID language, std::wstring* token);

/// Loads the file that GetComponentPath finds, for its resources only. A failure is that function's
/// HRESULT or the Win32 code of the load, which is positive: compare the result with 0.
HRESULT LoadLanguageResourceDll(const std::wstring& component, UniqueModule* module,
                                bool systemLanguage, LANGID language);

/// Loads the archive library from where the product's key says it is. A Win32 code, or E_FAIL when
/// the recorded path is empty.
platform::Win32Error LoadArchiveLibrary(UniqueModule* module);

/// ERROR_INVALID_PARAMETER for a null module.
platform::Win32Error FreeLibraryChecked(HMODULE module);

}  // namespace ZURARADir
