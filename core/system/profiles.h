#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/status.h"

/// The user profiles of this computer.
namespace ZURARADir {

/// Appends the SID of every user who has a profile. Profiles of other kinds of account, and of
/// accounts that no longer exist, are left out.
platform::Win32Error GetProfileUserSids(std::vector<std::wstring>& sids);

/// The application-data folder of any user, as the registry has it, unexpanded. E_INVALIDARG for a
/// text that is not one SID.
///
/// A hive that is not loaded is loaded for the time of the call, with the backup and restore
/// privileges of the process enabled meanwhile. E_FAIL when that cannot be done, or when a
/// privilege cannot be disabled again.
HRESULT GetUserAppDataPath(const std::wstring& sid, std::wstring& folder);

/// Loads a hive file under HKEY_USERS as that SID, or unloads it; the caller enables the
/// privileges. A hive that is in use counts as loaded, and as unloaded. False for a text that is
/// not one SID.
bool LoadUserHive(const std::wstring& sid, const std::wstring& hivePath, bool load);

}  // namespace ZURARADir
