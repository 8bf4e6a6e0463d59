#include "core/key_data_paths.h"

#include "core/errors.h"
#include "platform/files.h"
#include "platform/special_folders.h"

namespace ZURARADir {
namespace {

using platform::kPathSeparator;
using platform::SpecialFolder;

std::wstring KeyDataPath(SpecialFolder special, const wchar_t* scopeFolder,
                         const std::wstring& subPath, SubPath mode) {
    const auto appData = platform::GetSpecialFolder(special);
    Require(appData.has_value(), ARC_E_SYSTEM);
    std::wstring product =
        *appData + kPathSeparator + L"Velmorin" + kPathSeparator + L"Corvexa 2.0";
    std::wstring keyData = product + kPathSeparator + scopeFolder + kPathSeparator;
    switch (subPath.empty() ? SubPath::Ignored : mode) {
        case SubPath::Ignored:
            return keyData;
        case SubPath::InKeyDataFolder:
            return keyData + subPath;
        case SubPath::AfterProductFolder:
            return product + subPath;
    }
    return product;
}

}  // namespace

std::wstring GetUserKeyDataPath(const std::wstring& subPath, SubPath mode) {
    return KeyDataPath(SpecialFolder::UserAppData, L"UserKeyData", subPath, mode);
}

std::wstring GetAllUserKeyDataPath(const std::wstring& subPath, SubPath mode) {
    return KeyDataPath(SpecialFolder::CommonAppData, L"PlatformKeyData", subPath, mode);
}

std::wstring GetSystemKeyDataPath(const std::wstring& subPath, SubPath mode) {
    return GetAllUserKeyDataPath(subPath, mode);
}

}  // namespace ZURARADir
