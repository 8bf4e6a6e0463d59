#pragma once

#include <string>

namespace ZURARADir {

/// The account that an object belongs to.
struct Identity {
    /// This machine and the calling thread's user. Only the user's SID is read each time: the
    /// account database is asked once per user.
    static Identity Current();

    /// The account of two SIDs, with the names that the system has for them.
    static Identity Of(const std::wstring& machineSid, const std::wstring& userSid);

    std::wstring machineSid;
    std::wstring machineName;
    std::wstring userSid;
    std::wstring userName;
};

/// Each of these asks the system, and is empty when that fails.
std::wstring GetCurrentUserSid();
std::wstring GetCurrentMachineSid();
std::wstring GetCurrentUserName();
std::wstring GetCurrentComputerName();
std::wstring GetAccountNameOfUserSid(const std::wstring& sid);
std::wstring GetComputerNameOfMachineSid(const std::wstring& sid);

}  // namespace ZURARADir
