#pragma once

#include <string>

#include "platform/status.h"

/// The account of the calling thread: the impersonated one while it impersonates. A question that
/// cannot be answered gives false.
namespace ZURARADir {

bool IsUserAdmin();
bool IsBackupOperator();

/// Whether the caller is an administrator whose token is not filtered. `filtered` may be null; a
/// token counts as filtered when it has a deny-only group, or when its groups cannot be read.
bool IsUnfilteredAdmin(bool* filtered);

/// Whether the thread impersonates Network Service. The account of the process does not count.
bool IsNetworkService();

/// The principal name or, for an account that has none, "account@domain".
platform::Win32Error GetUserPrincipalName(std::wstring& name);

/// The two halves of the logon session's identifier, as in "00000000:000003e7"; empty on failure.
std::wstring GetLogonSessionId();

}  // namespace ZURARADir
