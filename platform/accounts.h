#pragma once

#include <cstdint>
#include <string>

#include "platform/status.h"

/// Who and where the calling thread is. These functions keep no state, and leave their output
/// alone when they fail.
///
/// On Linux the machine SID is S-1-5-21-a-b-c, hashed from the machine id, a user's SID adds a
/// number made from the effective uid, and root is LocalSystem, S-1-5-18.
namespace ZURARADir::platform {

/// The name format "domain\account".
inline constexpr std::uint32_t kNameSamCompatible = 2;

/// Cheap enough to ask for every object: it does not consult the account database.
Win32Error GetUserSidString(std::wstring& sid);

Win32Error GetMachineSidString(std::wstring& sid);
Win32Error GetComputerNameString(std::wstring& name);
Win32Error GetUserNameString(std::wstring& name);

/// Unlike the others, it empties its output when it fails after it has learnt the name's length.
Win32Error GetUserNameExString(std::uint32_t format, std::wstring& name);
bool IsLocalSystem();

/// "domain\account" for a user's SID or, with `domainOnly`, the name of a computer or domain for
/// its SID. kFail for a SID of another kind.
HResult GetAccountNameFromSid(const std::wstring& sid, std::wstring& name, bool domainOnly);

}  // namespace ZURARADir::platform
