#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/accounts.h"
#include "platform/win32/handles.h"

namespace ZURARADir::platform {

/// The token that stands for the caller, opened for reading: the thread's while it impersonates,
/// else the process's.
Win32Error GetThreadOrProcessToken(UniqueHandle& token);

/// The Windows structure of that class for the token, or for the caller's if that is null. The
/// result is null on failure, with the reason in the thread's last error.
std::unique_ptr<std::uint8_t[]> GetTokenInformationBuffer(TOKEN_INFORMATION_CLASS informationClass,
                                                          HANDLE token) noexcept;

/// A SID in its standard form, "S-1-5-...".
Win32Error GetSidString(std::wstring& text, PSID sid);

/// The SID of the token's user, or of the caller if the token is null.
Win32Error GetUserSidString(std::wstring& sid, HANDLE token);

}  // namespace ZURARADir::platform
