#include "core/system/registry.h"

#include <vector>

namespace ZURARADir {

using platform::Win32Error;

namespace {

bool IsTextType(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

}  // namespace

Win32Error OpenKey(HKEY parent, const std::wstring& path, REGSAM access, UniqueKey& key) {
    return RegOpenKeyExW(parent, path.c_str(), 0, access, platform::Out(key));
}

Win32Error ReadShortText(HKEY root, const std::wstring& path, REGSAM access,
                         const std::wstring& name, std::wstring& text) {
    UniqueKey key;
    if (const Win32Error error = OpenKey(root, path, access, key)) {
        return error;
    }
    wchar_t buffer[MAX_PATH];
    DWORD size = sizeof buffer;
    DWORD type = REG_NONE;
    if (const Win32Error error = RegQueryValueExW(key.get(), name.c_str(), nullptr, &type,
                                                  reinterpret_cast<BYTE*>(buffer), &size)) {
        return error;
    }
    if (!IsTextType(type) || size == 0 || size % sizeof(wchar_t) != 0 ||
        buffer[size / sizeof(wchar_t) - 1] != L'\0') {
        return ERROR_INVALID_DATA;
    }
    text = buffer;
    return ERROR_SUCCESS;
}

HRESULT ReadText(HKEY key, const std::wstring& name, std::wstring& text) {
    DWORD size = 0;
    if (const Win32Error error =
            RegQueryValueExW(key, name.c_str(), nullptr, nullptr, nullptr, &size)) {
        return HRESULT_FROM_WIN32(error);
    }
    // A character for each byte and one more: terminated, whatever the value holds.
    std::vector<wchar_t> buffer(std::size_t{size} + 1);
    DWORD type = REG_NONE;
    if (const Win32Error error = RegQueryValueExW(key, name.c_str(), nullptr, &type,
                                                  reinterpret_cast<BYTE*>(buffer.data()), &size)) {
        return HRESULT_FROM_WIN32(error);
    }
    if (!IsTextType(type)) {
        return E_FAIL;
    }
    text = buffer.data();
    return S_OK;
}

}  // namespace ZURARADir
