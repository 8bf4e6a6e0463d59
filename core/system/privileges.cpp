#include "core/system/privileges.h"

#include "platform/win32/handles.h"

namespace ZURARADir {

bool SetPrivilege(const std::wstring& name, bool enable, bool& alreadyInState) {
    platform::UniqueHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY,
                          platform::Out(token))) {
        return false;
    }
    TOKEN_PRIVILEGES wanted = {};
    wanted.PrivilegeCount = 1;
    wanted.Privileges[0].Attributes = enable ? SE_PRIVILEGE_ENABLED : 0;
    if (!LookupPrivilegeValueW(nullptr, name.c_str(), &wanted.Privileges[0].Luid)) {
        return false;
    }
    TOKEN_PRIVILEGES previous = {};
    DWORD size = 0;
    // For a privilege that the token does not hold, the call succeeds and only the last error
    // tells.
    if (!AdjustTokenPrivileges(token.get(), FALSE, &wanted, sizeof previous, &previous, &size) ||
        GetLastError() == ERROR_NOT_ALL_ASSIGNED) {
        return false;
    }
    // Windows lists only a privilege that changed; Wine lists it either way.
    const bool wasEnabled = (previous.Privileges[0].Attributes & SE_PRIVILEGE_ENABLED) != 0;
    alreadyInState = previous.PrivilegeCount == 0 || wasEnabled == enable;
    return CloseHandle(token.release());
}

bool BorrowedPrivileges::Enable(const std::wstring& name) {
    // Noted first, so that a lack of memory cannot leave it enabled.
    enabled_.push_back(name);
    bool wasEnabled = true;
    const bool succeeded = SetPrivilege(name, true, wasEnabled);
    if (wasEnabled) {
        enabled_.pop_back();
    }
    return succeeded;
}

bool BorrowedPrivileges::GiveBack() {
    bool succeeded = true;
    for (const std::wstring& name : enabled_) {
        bool wasDisabled = false;
        succeeded = SetPrivilege(name, false, wasDisabled) && succeeded;
    }
    enabled_.clear();
    return succeeded;
}

}  // namespace ZURARADir
