#pragma once

#include <string>
#include <vector>

#include "core/system/owners.h"
#include "platform/status.h"
#include "tests/support/sandbox.h"

namespace ZURARADir::test {

inline constexpr wchar_t kProductKey[] = L"Software\\Velmorin\\Corvexa";
inline constexpr wchar_t kComponentKey[] = L"Software\\Wow6432Node\\Velmorin\\Corvexa";

/// Texts that begin like a SID, and would lead elsewhere in a descriptor or a registry path.
inline const std::wstring kNotOneSid[] = {
    L"",
    L"anna",
    L"S-",
    L"S-1-5-18\\Software",
    L"S-1-5-18)(A;CIOI;GA;;;WD",
    L"SY)(A;CIOI;GA;;;WD",
    std::wstring(L"S-1-5-18\0x", 10),
};

/// A constant of Windows as the type that the helpers return.
constexpr platform::Win32Error Code(long error) {
    return static_cast<platform::Win32Error>(error);
}

bool RunsOnWine();

/// A window without a place on the screen, which needs no display.
using UniqueWindow = platform::Owned<HWND, &DestroyWindow>;
UniqueWindow CreateMessageWindow(WNDPROC procedure = &DefWindowProcW);

/// For the tests that write to the registry: they are skipped on a machine that is not disposable.
class Machine : public Sandbox {
protected:
    void SetUp() override;
    void TearDown() override { DeleteKeys(); }

    /// Opens or creates a key, which is deleted after the test with all that is in it.
    UniqueKey CreateKey(HKEY root, const std::wstring& path, REGSAM view = 0);

    void SetText(HKEY root, const std::wstring& path, const std::wstring& name,
                 const std::wstring& text, DWORD type = REG_SZ, REGSAM view = 0);

    void DeleteKeys();

private:
    struct KeyName {
        HKEY root;
        std::wstring path;
        REGSAM view;
    };
    std::vector<KeyName> keys_;
};

}  // namespace ZURARADir::test
