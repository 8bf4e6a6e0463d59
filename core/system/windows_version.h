#pragma once

#include <windows.h>

#include <cstdint>

/// Which Windows this is, as far as the manifest of the program lets it know.
namespace ZURARADir {

enum class WindowsVersion : std::uint32_t {
    Windows2000 = 0,
    Windows2000Workstation = 1,
    Xp = 2,
    XpHome = 3,
    XpServicePack2 = 4,
    Vista = 5,
    XpServicePack1 = 6,
    XpWorkstation = 7,
    Windows7 = 8,
    VistaWorkstation = 9,
};

/// With `orGreater` a later version or service pack will do; the edition must still match.
/// False for a value that has no name above.
bool IsWindowsVersion(WindowsVersion condition, bool orGreater);

bool IsNotHomeEdition();

/// The edition, as one of the PRODUCT_ values that Windows 7 knows.
HRESULT GetWindowsProductType(DWORD& productType);

/// The platform check that every Windows passes.
bool AlwaysTrue();

}  // namespace ZURARADir
