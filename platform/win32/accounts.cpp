#include "platform/accounts.h"

#include <windows.h>

#define SECURITY_WIN32
#include <lmcons.h>
#include <sddl.h>
#include <security.h>

#include <iterator>
#include <new>
#include <vector>

#include "platform/win32/tokens.h"

namespace ZURARADir::platform {
namespace {

template <class Getter>
Win32Error ReportingOutOfMemory(Getter getter) {
    try {
        return getter();
    } catch (const std::bad_alloc&) {
        return kErrorOutOfMemory;
    }
}

Win32Error GetAccountSidString(std::wstring& text, const std::wstring& account) {
    DWORD sidSize = 0;
    DWORD domainLength = 0;
    SID_NAME_USE kind = SidTypeUnknown;
    const auto lookUp = [&](PSID sid, wchar_t* domain) {
        return LookupAccountNameW(nullptr, account.c_str(), sid, &sidSize, domain, &domainLength,
                                  &kind);
    };
    if (!lookUp(nullptr, nullptr) && GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
        return GetLastError();
    }
    std::vector<std::uint8_t> sid(sidSize);
    std::wstring domain(domainLength, L'\0');
    if (!lookUp(sid.data(), domain.data())) {
        return GetLastError();
    }
    return GetSidString(text, sid.data());
}

}  // namespace

Win32Error GetUserSidString(std::wstring& sid) {
    return GetUserSidString(sid, nullptr);
}

Win32Error GetMachineSidString(std::wstring& sid) {
    std::wstring computer;
    if (const Win32Error error = GetComputerNameString(computer)) {
        return error;
    }
    const Win32Error error = GetAccountSidString(sid, computer);
    // Where the bare name means nothing, as on a domain controller, the computer has an account.
    return error == kErrorNoneMapped ? GetAccountSidString(sid, computer + L'$') : error;
}

Win32Error GetComputerNameString(std::wstring& name) {
    return ReportingOutOfMemory([&]() -> Win32Error {
        wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1];
        DWORD length = std::size(buffer);
        if (!GetComputerNameW(buffer, &length)) {
            return GetLastError();
        }
        name.assign(buffer, length);
        return kErrorSuccess;
    });
}

Win32Error GetUserNameString(std::wstring& name) {
    return ReportingOutOfMemory([&]() -> Win32Error {
        wchar_t buffer[UNLEN + 1];
        DWORD length = std::size(buffer);
        if (!GetUserNameW(buffer, &length)) {
            return GetLastError();
        }
        name = buffer;
        return kErrorSuccess;
    });
}

Win32Error GetUserNameExString(std::uint32_t format, std::wstring& name) {
    return ReportingOutOfMemory([&]() -> Win32Error {
        const auto nameFormat = static_cast<EXTENDED_NAME_FORMAT>(format);
        ULONG length = 0;
        if (!GetUserNameExW(nameFormat, nullptr, &length) && GetLastError() != ERROR_MORE_DATA) {
            return GetLastError();
        }
        std::wstring buffer(length, L'\0');
        if (!GetUserNameExW(nameFormat, buffer.data(), &length)) {
            const Win32Error error = GetLastError();
            name.clear();
            return error;
        }
        name = buffer.c_str();
        return kErrorSuccess;
    });
}

bool IsLocalSystem() {
    SID_IDENTIFIER_AUTHORITY authority = {SECURITY_NT_AUTHORITY};
    Owned<PSID, &FreeSid> localSystem;
    if (!AllocateAndInitializeSid(&authority, 1, SECURITY_LOCAL_SYSTEM_RID, 0, 0, 0, 0, 0, 0, 0,
                                  Out(localSystem))) {
        return false;
    }
    BOOL member = FALSE;
    return CheckTokenMembership(nullptr, localSystem.get(), &member) && member;
}

HResult GetAccountNameFromSid(const std::wstring& sid, std::wstring& name, bool domainOnly) {
    LocalMemory<PSID> converted;
    if (!ConvertStringSidToSidW(sid.c_str(), Out(converted))) {
        return ToHResult(GetLastError());
    }

    DWORD accountLength = 0;
    DWORD domainLength = 0;
    SID_NAME_USE kind = SidTypeUnknown;
    const auto lookUp = [&](wchar_t* account, wchar_t* domain) {
        return LookupAccountSidW(nullptr, converted.get(), account, &accountLength, domain,
                                 &domainLength, &kind);
    };
    lookUp(nullptr, nullptr);
    if (accountLength == 0 || domainLength == 0) {
        return ToHResult(GetLastError());
    }
    std::wstring account(accountLength, L'\0');
    std::wstring domain(domainLength, L'\0');
    if (!lookUp(account.data(), domain.data())) {
        return ToHResult(GetLastError());
    }
    account.resize(accountLength);
    domain.resize(domainLength);

    if (domainOnly ? kind != SidTypeDomain && kind != SidTypeComputer : kind != SidTypeUser) {
        return kFail;
    }
    name = domainOnly ? domain : domain + L'\\' + account;
    return kOk;
}

}  // namespace ZURARADir::platform
