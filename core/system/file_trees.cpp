#include "core/system/file_trees.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <system_error>

#include "core/system/file_search.h"

namespace ZURARADir {

using platform::Win32Error;

namespace {

/// Other reparse points, such as deduplicated files, hold their own data and belong to the tree.
/// One without a tag is how Wine shows a link of the host.
bool IsLink(const WIN32_FIND_DATAW& entry) {
    const DWORD tag = entry.dwReserved0;
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (IsReparseTagNameSurrogate(tag) || tag == 0);
}

class TreeWalk {
public:
    Win32Error FirstFailure() const { return firstFailure_; }

    void VisitFolder(const std::wstring& path) {
        const std::wstring folder = path.ends_with(L'\\') ? path : path + L'\\';
        DecryptAndMark(folder);

        WIN32_FIND_DATAW entry = {};
        if (const UniqueSearch search = FindFirst(folder + L"*.*", entry)) {
            do {
                VisitEntry(folder, entry);
            } while (FindNextFileW(search.get(), &entry));
        }
        // An empty root has no entry at all, not even ".".
        const Win32Error end = GetLastError();
        if (end != ERROR_NO_MORE_FILES && end != ERROR_FILE_NOT_FOUND) {
            Note(end);
        }
    }

private:
    void VisitEntry(const std::wstring& folder, const WIN32_FIND_DATAW& entry) {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L".." || IsLink(entry)) {
            return;
        }
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            VisitFolder(folder + name);
        } else {
            DecryptAndMark(folder + name);
        }
    }

    void DecryptAndMark(const std::wstring& path) {
        Note(DecryptIfEncrypted(path));
        try {
            SetSystemAttribute(path);
        } catch (const std::system_error& error) {
            Note(error.code().value());
        }
    }

    void Note(Win32Error error) {
        if (firstFailure_ == ERROR_SUCCESS) {
            firstFailure_ = error;
        }
    }

    Win32Error firstFailure_ = ERROR_SUCCESS;
};

}  // namespace

HRESULT DeleteDirectoryTree(const std::wstring& path) {
    if (!PathFileExistsW(path.c_str())) {
        return S_OK;
    }
    // The shell takes a list that ends in an empty name; it gets only the one that was checked.
    const std::wstring names = path.substr(0, path.find(L'\0')) + L'\0';
    SHFILEOPSTRUCTW operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = names.c_str();
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
    operation.lpszProgressTitle = L"";
    return SHFileOperationW(&operation) == 0 ? S_OK : E_FAIL;
}

Win32Error DecryptIfEncrypted(const std::wstring& path) {
    DWORD status = FILE_UNKNOWN;
    if (!FileEncryptionStatusW(path.c_str(), &status) ||
        (status == FILE_IS_ENCRYPTED && !DecryptFileW(path.c_str(), 0))) {
        return GetLastError();
    }
    return ERROR_SUCCESS;
}

bool SetSystemAttribute(const std::wstring& path) {
    // A root keeps its backslash: "C:" would be the current folder of that drive.
    std::wstring entry = path;
    if (entry.ends_with(L'\\') && !PathIsRootW(entry.c_str())) {
        entry.pop_back();
    }
    const DWORD attributes = GetFileAttributesW(entry.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_SYSTEM) == 0 &&
        !SetFileAttributesW(entry.c_str(), attributes | FILE_ATTRIBUTE_SYSTEM)) {
        const int error = static_cast<int>(GetLastError());
        throw std::system_error(error, std::system_category(), "SetFileAttributesW");
    }
    return true;
}

Win32Error DecryptAndMarkTree(const std::wstring& folder) {
    // For a file, the test fails without giving a reason.
    SetLastError(ERROR_SUCCESS);
    if (!PathIsDirectoryW(folder.c_str())) {
        const Win32Error error = GetLastError();
        return error ? error : ERROR_DIRECTORY;
    }
    TreeWalk walk;
    walk.VisitFolder(folder);
    return walk.FirstFailure();
}

}  // namespace ZURARADir
