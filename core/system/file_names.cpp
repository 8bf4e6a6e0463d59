#include "core/system/file_names.h"

#include <shlwapi.h>

#include <cwchar>
#include <iterator>
#include <vector>

#include "core/system/results.h"

namespace ZURARADir {
namespace {

constexpr int kLastNumber = 999;
constexpr wchar_t kDefaultPrefix[] = L"qor";

/// Leaves the room that GetTempFileNameW needs for the name.
constexpr DWORD kTempFolderCapacity = MAX_PATH - 14;

HRESULT FindFreeNumber(const std::wstring& path, std::wstring& numbered) {
    const HRESULT tooLong = HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
    wchar_t name[MAX_PATH] = {};
    if (path.copy(name, MAX_PATH) == MAX_PATH) {
        return tooLong;
    }
    for (int number = 0; number <= kLastNumber; ++number) {
        wchar_t extension[std::size(L".999")];
        std::swprintf(extension, std::size(extension), L".%.3i", number);
        if (!PathRenameExtensionW(name, extension)) {
            return tooLong;
        }
        if (!PathFileExistsW(name)) {
            if (GetLastError() != ERROR_FILE_NOT_FOUND) {
                return LastFailure();
            }
            numbered = name;
            return S_OK;
        }
    }
    numbered = name;
    return S_FALSE;
}

HRESULT CreateTempFile(const wchar_t* prefix, std::wstring& name) {
    wchar_t folder[kTempFolderCapacity];
    const DWORD length = GetTempPathW(kTempFolderCapacity, folder);
    if (length == 0) {
        return LastFailure();
    }
    if (length > kTempFolderCapacity) {
        return HRESULT_FROM_WIN32(ERROR_BUFFER_OVERFLOW);
    }
    wchar_t file[MAX_PATH];
    if (GetTempFileNameW(folder, prefix, 0, file) == 0) {
        return LastFailure();
    }
    name = file;
    return S_OK;
}

}  // namespace

HRESULT MakeNumberedFileName(const std::wstring& path, std::wstring& numbered) {
    if (path.empty()) {
        return E_INVALIDARG;
    }
    return CatchAsHResult([&] { return FindFreeNumber(path, numbered); }, E_OUTOFMEMORY);
}

bool IsUsableFilePath(const std::wstring& path, bool mustExist) {
    const DWORD size = path.empty() ? 0 : GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return false;
    }
    std::vector<wchar_t> full(size);
    wchar_t* filePart = nullptr;
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), &filePart);
    if (length == 0 || length >= size || !filePart) {
        return false;
    }
    if (mustExist && !PathFileExistsW(full.data())) {
        return false;
    }
    return PathRemoveFileSpecW(full.data()) && PathIsDirectoryW(full.data());
}

HRESULT CreateTempFileName(const std::wstring& prefix, std::wstring& name) {
    return CatchAsHResult(
        [&] { return CreateTempFile(prefix.empty() ? kDefaultPrefix : prefix.c_str(), name); },
        E_OUTOFMEMORY);
}

}  // namespace ZURARADir
