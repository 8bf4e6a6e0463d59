#include "platform/special_folders.h"

#include <windows.h>

#include <shlobj.h>

#include "platform/win32/tokens.h"

namespace ZURARADir::platform {

std::optional<std::wstring> GetSpecialFolder(SpecialFolder folder) {
    const int id = folder == SpecialFolder::UserAppData ? CSIDL_APPDATA : CSIDL_COMMON_APPDATA;
    UniqueHandle token;
    wchar_t path[MAX_PATH] = {};
    if (GetThreadOrProcessToken(token) != kErrorSuccess ||
        SHGetFolderPathW(nullptr, id | CSIDL_FLAG_CREATE, token.get(), SHGFP_TYPE_CURRENT, path) !=
            S_OK) {
        return std::nullopt;
    }
    return path;
}

}  // namespace ZURARADir::platform
