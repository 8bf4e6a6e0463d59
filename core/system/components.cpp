#include "core/system/components.h"

#include "core/system/file_search.h"
#include "core/system/languages.h"
#include "core/system/registry.h"

namespace ZURARADir {

using platform::Win32Error;

namespace {

constexpr wchar_t kComponentKey[] = L"Software\\Wow6432Node\\Velmorin\\Corvexa";
constexpr wchar_t kProductKey[] = L"Software\\Velmorin\\Corvexa";
constexpr wchar_t kArchiveLibrary[] = L"C_QORRVArc";

}  // namespace

HRESULT GetComponentPath(const std::wstring& component, std::wstring* path, bool systemLanguage,
                         LANGID language, std::wstring* token) {
    if (component.empty() || !path) {
        return E_INVALIDARG;
    }
    if (token) {
        token->clear();
    }
    path->clear();
    if (language == 0) {
        language = systemLanguage ? GetSystemDefaultUILanguage() : GetUserDefaultUILanguage();
    }

    std::wstring registered;
    if (ReadShortText(HKEY_LOCAL_MACHINE, kComponentKey, KEY_READ, component, registered)) {
        return E_FAIL;
    }
    if (HasLanguagePlaceholder(registered)) {
        *path = SelectLanguageFile(language, registered, token);
    } else if (CanBeFound(registered)) {
        *path = registered;
    }
    return path->empty() ? E_FAIL : S_OK;
}

HRESULT LoadLanguageResourceDll(const std::wstring& component, UniqueModule* module,
                                bool systemLanguage, LANGID language) {
    if (component.empty() || !module) {
        return E_INVALIDARG;
    }
    module->reset();
    std::wstring path;
    if (const HRESULT result =
            GetComponentPath(component, &path, systemLanguage, language, nullptr)) {
        return result;
    }
    module->reset(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    return *module ? S_OK : static_cast<HRESULT>(GetLastError());
}

Win32Error LoadArchiveLibrary(UniqueModule* module) {
    if (!module) {
        return ERROR_INVALID_PARAMETER;
    }
    std::wstring path;
    if (const Win32Error error =
            ReadShortText(HKEY_LOCAL_MACHINE, kProductKey, KEY_READ, kArchiveLibrary, path)) {
        return error;
    }
    if (path.empty()) {
        return platform::kFail;
    }
    const HMODULE loaded = LoadLibraryW(path.c_str());
    if (!loaded) {
        return GetLastError();
    }
    module->reset(loaded);
    return ERROR_SUCCESS;
}

Win32Error FreeLibraryChecked(HMODULE module) {
    if (!module) {
        return ERROR_INVALID_PARAMETER;
    }
    return FreeLibrary(module) ? ERROR_SUCCESS : GetLastError();
}

}  // namespace ZURARADir
