#include "core/system/windows_version.h"

#include <algorithm>
#include <iterator>

#include "core/system/look_up.h"
#include "core/system/results.h"

namespace ZURARADir {
namespace {

/// What is zero after the minor version is not tested.
struct VersionTest {
    WindowsVersion condition;
    DWORD major;
    DWORD minor;
    WORD servicePack = 0;
    WORD suite = 0;
    BYTE productType = 0;
};

using enum WindowsVersion;

constexpr VersionTest kVersionTests[] = {
    {.condition = Windows2000, .major = 5, .minor = 0},
    {.condition = Windows2000Workstation,
     .major = 5,
     .minor = 0,
     .productType = VER_NT_WORKSTATION},
    {.condition = Xp, .major = 5, .minor = 1},
    {.condition = XpHome, .major = 5, .minor = 1, .suite = VER_SUITE_PERSONAL},
    {.condition = XpServicePack2, .major = 5, .minor = 1, .servicePack = 2},
    {.condition = Vista, .major = 6, .minor = 0},
    {.condition = XpServicePack1, .major = 5, .minor = 1, .servicePack = 1},
    {.condition = XpWorkstation, .major = 5, .minor = 1, .productType = VER_NT_WORKSTATION},
    {.condition = Windows7, .major = 6, .minor = 1},
    {.condition = VistaWorkstation, .major = 6, .minor = 0, .productType = VER_NT_WORKSTATION},
};

}  // namespace

bool IsWindowsVersion(WindowsVersion condition, bool orGreater) {
    const auto* test = std::ranges::find(kVersionTests, condition, &VersionTest::condition);
    if (test == std::end(kVersionTests)) {
        return false;
    }
    OSVERSIONINFOEXW version = {};
    version.dwOSVersionInfoSize = sizeof version;
    version.dwMajorVersion = test->major;
    version.dwMinorVersion = test->minor;
    version.wServicePackMajor = test->servicePack;
    version.wSuiteMask = test->suite;
    version.wProductType = test->productType;

    DWORD fields = 0;
    ULONGLONG comparisons = 0;
    const auto compare = [&](DWORD field, BYTE comparison) {
        fields |= field;
        comparisons = VerSetConditionMask(comparisons, field, comparison);
    };
    const BYTE order = orGreater ? VER_GREATER_EQUAL : VER_EQUAL;
    compare(VER_MAJORVERSION, order);
    compare(VER_MINORVERSION, order);
    if (test->servicePack != 0) {
        compare(VER_SERVICEPACKMAJOR, order);
    }
    if (test->suite != 0) {
        compare(VER_SUITENAME, VER_AND);
    }
    if (test->productType != 0) {
        compare(VER_PRODUCT_TYPE, VER_EQUAL);
    }
    return VerifyVersionInfoW(&version, fields, comparisons);
}

bool IsNotHomeEdition() {
    return !IsWindowsVersion(XpHome, true);
}

HRESULT GetWindowsProductType(DWORD& productType) {
    const auto getProductInfo = LookUpFunction<BOOL WINAPI(DWORD, DWORD, DWORD, DWORD, DWORD*)>(
        L"Kernel32.dll", "GetProductInfo");
    if (!getProductInfo) {
        return LastFailure();
    }
    return getProductInfo(6, 1, 0, 0, &productType) ? S_OK : E_FAIL;
}

bool AlwaysTrue() {
    return true;
}

}  // namespace ZURARADir
