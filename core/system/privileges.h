#pragma once

#include <string>
#include <vector>

/// The privileges of the process's token, which all its threads share.
namespace ZURARADir {

/// Enables or disables a privilege, and tells whether it was in that state already. A privilege
/// that the token does not hold is a failure, with ERROR_NOT_ALL_ASSIGNED as the thread's last
/// error. The flag is set only once the token is in the state asked for.
bool SetPrivilege(const std::wstring& name, bool enable, bool& alreadyInState);

/// Enables privileges for a while. Those that were enabled before stay so.
class BorrowedPrivileges {
public:
    BorrowedPrivileges() = default;
    ~BorrowedPrivileges() { GiveBack(); }
    BorrowedPrivileges(const BorrowedPrivileges&) = delete;
    BorrowedPrivileges& operator=(const BorrowedPrivileges&) = delete;

    bool Enable(const std::wstring& name);

    /// Disables what this object enabled. False if one of them could not be disabled.
    bool GiveBack();

private:
    std::vector<std::wstring> enabled_;
};

}  // namespace ZURARADir
