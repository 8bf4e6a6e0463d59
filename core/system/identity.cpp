#include "core/system/identity.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <optional>
#include <span>

#include "core/system/owners.h"
#include "platform/win32/tokens.h"

namespace ZURARADir {

using platform::Out;
using platform::Win32Error;

namespace {

constexpr std::uint32_t kNameUserPrincipal = 8;

/// The SID S-1-5-first or S-1-5-first-second; null on failure.
UniqueSid MakeNtSid(DWORD first, std::optional<DWORD> second = std::nullopt) {
    SID_IDENTIFIER_AUTHORITY authority = {SECURITY_NT_AUTHORITY};
    UniqueSid sid;
    AllocateAndInitializeSid(&authority, second ? 2 : 1, first, second.value_or(0), 0, 0, 0, 0, 0,
                             0, Out(sid));
    return sid;
}

bool IsInBuiltInGroup(DWORD group) {
    const UniqueSid sid = MakeNtSid(SECURITY_BUILTIN_DOMAIN_RID, group);
    BOOL member = FALSE;
    return sid && CheckTokenMembership(nullptr, sid.get(), &member) && member;
}

bool IsTokenFiltered() {
    const auto buffer = platform::GetTokenInformationBuffer(TokenGroups, nullptr);
    if (!buffer) {
        return true;
    }
    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.get());
    return std::ranges::any_of(std::span(groups->Groups, groups->GroupCount),
                               [](const SID_AND_ATTRIBUTES& group) {
                                   return (group.Attributes & SE_GROUP_USE_FOR_DENY_ONLY) != 0;
                               });
}

}  // namespace

bool IsUserAdmin() {
    return IsInBuiltInGroup(DOMAIN_ALIAS_RID_ADMINS);
}

bool IsBackupOperator() {
    return IsInBuiltInGroup(DOMAIN_ALIAS_RID_BACKUP_OPS);
}

bool IsUnfilteredAdmin(bool* filtered) {
    const bool isFiltered = IsTokenFiltered();
    if (filtered) {
        *filtered = isFiltered;
    }
    return !isFiltered && IsUserAdmin();
}

bool IsNetworkService() {
    platform::UniqueHandle token;
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_READ, TRUE, Out(token))) {
        return false;
    }
    std::wstring user;
    if (platform::GetUserSidString(user, token.get())) {
        return false;
    }
    const UniqueSid sid = MakeNtSid(SECURITY_NETWORK_SERVICE_RID);
    std::wstring service;
    return sid && platform::GetSidString(service, sid.get()) == ERROR_SUCCESS && service == user;
}

Win32Error GetUserPrincipalName(std::wstring& name) {
    if (platform::GetUserNameExString(kNameUserPrincipal, name) == ERROR_SUCCESS) {
        return ERROR_SUCCESS;
    }
    std::wstring samName;
    if (const Win32Error error =
            platform::GetUserNameExString(platform::kNameSamCompatible, samName)) {
        return error;
    }
    const std::size_t separator = samName.find(L'\\');
    name = separator == samName.npos
               ? samName + L'@'
               : samName.substr(separator + 1) + L'@' + samName.substr(0, separator);
    return ERROR_SUCCESS;
}

std::wstring GetLogonSessionId() {
    const auto buffer = platform::GetTokenInformationBuffer(TokenStatistics, nullptr);
    if (!buffer) {
        return {};
    }
    const LUID session = reinterpret_cast<const TOKEN_STATISTICS*>(buffer.get())->AuthenticationId;
    wchar_t text[std::size(L"ffffffff:ffffffff")];
    std::swprintf(text, std::size(text), L"%.8lx:%.8lx", static_cast<DWORD>(session.HighPart),
                  session.LowPart);
    return text;
}

}  // namespace ZURARADir
