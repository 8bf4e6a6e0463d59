#include "platform/win32/paths.h"

#include <string_view>

#include "platform/win32/disk_file.h"

namespace ZURARADir::platform {
namespace {

constexpr std::wstring_view kServerPrefix = LR"(\\)";
constexpr std::wstring_view kExtendedPrefix = LR"(\\?\)";
constexpr std::wstring_view kExtendedServerPrefix = LR"(\\?\UNC\)";

/// For the calls that give the length of their text or, if the buffer is too small, its size.
template <class Call>
std::wstring TextFrom(Call call) {
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = call(text.data(), static_cast<DWORD>(text.size()));
        CheckFileCall(length != 0);
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.resize(length + 1);
    }
}

std::wstring OrdinaryPath(std::wstring path) {
    if (path.starts_with(kExtendedServerPrefix)) {
        path.replace(0, kExtendedServerPrefix.size(), kServerPrefix);
    } else if (path.starts_with(kExtendedPrefix)) {
        path.erase(0, kExtendedPrefix.size());
    }
    return path;
}

/// The path of an existing file, with the name that its folder has for it. A file that replaced it
/// under its short name, or in another letter case, would be called so from then on.
std::wstring WithStoredName(const std::wstring& path) {
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(SystemPath(path).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return path;
    }
    FindClose(search);
    return path.substr(0, path.rfind(kPathSeparator) + 1) + entry.cFileName;
}

}  // namespace

std::wstring FullPathOf(const std::wstring& path) {
    return TextFrom([&](wchar_t* buffer, DWORD size) {
        return GetFullPathNameW(path.c_str(), size, buffer, nullptr);
    });
}

std::wstring FinalPathOf(const std::wstring& path) {
    // Links among the folders need no following: a file's neighbours are reached through them too.
    const DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return path;
    }
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return WithStoredName(path);
    }
    const UniqueHandle target = OpenExisting(path, 0, kShareAll, FILE_FLAG_BACKUP_SEMANTICS);
    CheckFileCall(target != nullptr);
    return OrdinaryPath(TextFrom([&](wchar_t* buffer, DWORD size) {
        return GetFinalPathNameByHandleW(target.get(), buffer, size, VOLUME_NAME_DOS);
    }));
}

std::wstring SystemPath(const std::wstring& path) {
    if (path.size() < MAX_PATH || path.starts_with(kExtendedPrefix)) {
        return path;
    }
    std::wstring full = FullPathOf(path);
    return full.starts_with(kServerPrefix)
               ? full.replace(0, kServerPrefix.size(), kExtendedServerPrefix)
               : full.insert(0, kExtendedPrefix);
}

}  // namespace ZURARADir::platform
