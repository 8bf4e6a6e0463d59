#pragma once

#include <windows.h>

#include <string>

/// Finding and checking names for files. A failure leaves the output alone.
namespace ZURARADir {

/// The path with the first of the extensions ".000" to ".999" that names no file; S_FALSE and the
/// last of them when all are taken. Fails for an empty path, a missing folder, and a name that does
/// not fit MAX_PATH.
HRESULT MakeNumberedFileName(const std::wstring& path, std::wstring& numbered);

/// Whether the path ends in a name whose folder exists and, with `mustExist`, which exists itself.
bool IsUsableFilePath(const std::wstring& path, bool mustExist);

/// Creates an empty file in the temporary folder, which the caller deletes. Its name starts with
/// the first three characters of the prefix, or with "qor" if that is empty.
HRESULT CreateTempFileName(const std::wstring& prefix, std::wstring& name);

}  // namespace ZURARADir
