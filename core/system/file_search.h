#pragma once

#include <string>

#include "platform/win32/handles.h"

namespace ZURARADir {

using UniqueSearch = platform::Owned<HANDLE, &FindClose>;

/// Starts a search for the files and folders that match a pattern. Null when there is none, with
/// the reason in the thread's last error.
inline UniqueSearch FindFirst(const std::wstring& pattern, WIN32_FIND_DATAW& entry) {
    const HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    return UniqueSearch(search == INVALID_HANDLE_VALUE ? nullptr : search);
}

inline bool CanBeFound(const std::wstring& pattern) {
    WIN32_FIND_DATAW entry;
    return FindFirst(pattern, entry) != nullptr;
}

}  // namespace ZURARADir
