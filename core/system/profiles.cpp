#include "core/system/profiles.h"

#include "core/system/privileges.h"
#include "core/system/registry.h"
#include "core/system/results.h"
#include "core/system/sids.h"
#include "platform/accounts.h"

namespace ZURARADir {

using platform::Win32Error;

namespace {

constexpr wchar_t kProfileListKey[] =
    L"Software\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\";
constexpr wchar_t kShellFoldersKey[] =
    L"\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr wchar_t kHiveFile[] = L"\\ntuser.dat";
constexpr DWORD kHivePathCapacity = 1024;

bool IsUser(const std::wstring& sid) {
    std::wstring name;
    return IsSidText(sid) && platform::GetAccountNameFromSid(sid, name, false) == platform::kOk;
}

HRESULT GetHivePath(const std::wstring& sid, std::wstring& path) {
    UniqueKey profile;
    if (const Win32Error error =
            OpenKey(HKEY_LOCAL_MACHINE, kProfileListKey + sid, KEY_READ, profile)) {
        return HRESULT_FROM_WIN32(error);
    }
    std::wstring folder;
    if (const HRESULT result = ReadText(profile.get(), L"ProfileImagePath", folder)) {
        return result;
    }
    const std::wstring file = folder + kHiveFile;
    wchar_t expanded[kHivePathCapacity];
    const DWORD needed = ExpandEnvironmentStringsW(file.c_str(), expanded, kHivePathCapacity);
    if (needed == 0) {
        return LastFailure();
    }
    if (needed > kHivePathCapacity) {
        return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    }
    path = expanded;
    return S_OK;
}

Win32Error OpenShellFolders(const std::wstring& sid, UniqueKey& key) {
    return OpenKey(HKEY_USERS, sid + kShellFoldersKey, KEY_READ, key);
}

HRESULT ReadAppData(const UniqueKey& shellFolders, std::wstring& folder) {
    folder.clear();
    return ReadText(shellFolders.get(), L"APPDATA", folder);
}

/// Runs as clean-up, so it leaves out the check of the SID, which could throw.
void UnloadHive(const std::wstring* sid) {
    RegUnLoadKeyW(HKEY_USERS, sid->c_str());
}

HRESULT ReadAppDataFromFile(const std::wstring& sid, const std::wstring& hivePath,
                            std::wstring& folder) {
    if (!LoadUserHive(sid, hivePath, true)) {
        return E_FAIL;
    }
    // Declared before the key: a hive cannot be unloaded while one of its keys is open.
    const platform::Owned<const std::wstring*, &UnloadHive> hive(&sid);
    UniqueKey shellFolders;
    const Win32Error error = OpenShellFolders(sid, shellFolders);
    return error ? HRESULT_FROM_WIN32(error) : ReadAppData(shellFolders, folder);
}

}  // namespace

Win32Error GetProfileUserSids(std::vector<std::wstring>& sids) {
    UniqueKey profiles;
    if (const Win32Error error = OpenKey(HKEY_LOCAL_MACHINE, kProfileListKey, KEY_READ, profiles)) {
        return error;
    }
    for (DWORD index = 0;; ++index) {
        wchar_t name[MAX_PATH];
        DWORD length = MAX_PATH;
        if (RegEnumKeyExW(profiles.get(), index, name, &length, nullptr, nullptr, nullptr,
                          nullptr) != ERROR_SUCCESS) {
            return ERROR_SUCCESS;
        }
        if (IsUser(name)) {
            sids.emplace_back(name);
        }
    }
}

HRESULT GetUserAppDataPath(const std::wstring& sid, std::wstring& folder) {
    if (!IsSidText(sid)) {
        return E_INVALIDARG;
    }
    std::wstring hivePath;
    if (const HRESULT result = GetHivePath(sid, hivePath)) {
        return result;
    }
    if (UniqueKey shellFolders; OpenShellFolders(sid, shellFolders) == ERROR_SUCCESS) {
        return ReadAppData(shellFolders, folder);
    }

    BorrowedPrivileges privileges;
    if (!privileges.Enable(SE_RESTORE_NAME) || !privileges.Enable(SE_BACKUP_NAME)) {
        return E_FAIL;
    }
    const HRESULT result = ReadAppDataFromFile(sid, hivePath, folder);
    return privileges.GiveBack() ? result : E_FAIL;
}

bool LoadUserHive(const std::wstring& sid, const std::wstring& hivePath, bool load) {
    if (!IsSidText(sid)) {
        return false;
    }
    const LSTATUS status = load ? RegLoadKeyW(HKEY_USERS, sid.c_str(), hivePath.c_str())
                                : RegUnLoadKeyW(HKEY_USERS, sid.c_str());
    const LSTATUS inUse = load ? ERROR_SHARING_VIOLATION : ERROR_ACCESS_DENIED;
    return status == ERROR_SUCCESS || status == inUse;
}

}  // namespace ZURARADir
