#include "core/system/drives.h"

#include <windows.h>

namespace ZURARADir {
namespace {

wchar_t FirstInUpperCase(const std::wstring& text) {
    const wchar_t first = text.front();
    return first >= L'a' && first <= L'z' ? static_cast<wchar_t>(first - L'a' + L'A') : first;
}

std::uint32_t ToMegabytes(ULARGE_INTEGER bytes) {
    constexpr ULONGLONG kMegabyte = 1 << 20;
    return static_cast<std::uint32_t>(bytes.QuadPart / kMegabyte);
}

}  // namespace

std::wstring FindFreeDriveLetter(const std::wstring& start) {
    if (!start.empty() && !IsDriveLetter(start)) {
        return {};
    }
    for (wchar_t letter = start.empty() ? L'A' : FirstInUpperCase(start); letter <= L'Z';
         ++letter) {
        std::wstring root = {letter, L':', L'\\'};
        const UINT type = GetDriveTypeW(root.c_str());
        if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR) {
            return root;
        }
    }
    return {};
}

bool IsDriveLetter(const std::wstring& text) {
    return !text.empty() && FirstInUpperCase(text) >= L'A' && FirstInUpperCase(text) <= L'Z';
}

bool GetVolumeFileSystemName(const std::wstring& root, std::wstring& name) {
    name.clear();
    wchar_t volume[MAX_PATH];
    wchar_t fileSystem[MAX_PATH];
    if (!GetVolumeInformationW(root.c_str(), volume, MAX_PATH, nullptr, nullptr, nullptr,
                               fileSystem, MAX_PATH)) {
        return false;
    }
    name = fileSystem;
    return true;
}

void GetVolumeMegabytes(const std::wstring& root, std::uint32_t& available, std::uint32_t* total) {
    available = 0;
    ULARGE_INTEGER availableBytes;
    ULARGE_INTEGER totalBytes;
    if (GetDiskFreeSpaceExW(root.c_str(), &availableBytes, &totalBytes, nullptr)) {
        available = ToMegabytes(availableBytes);
        if (total) {
            *total = ToMegabytes(totalBytes);
        }
    }
}

}  // namespace ZURARADir
