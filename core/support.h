#pragma once

#include <cstdint>
#include <string>

#include "platform/status.h"

namespace ZURARADir {

/// The current time as "2026-01-31T23:59:59.007". Raises ARC_E_FAILED.
std::wstring GetUTCTimeStamp();

/// A fresh GUID in its registry form. A failure leaves the text alone.
platform::HResult CreateGuidString(std::wstring& text, bool keepBraces);

/// A fresh GUID without braces. Raises ARC_E_FAILED.
std::wstring NewArchiveUuid();

/// 1 when the second version is newer, -1 when the first is, else 0. It compares the first two
/// dotted parts, or all four, as hexadecimal numbers. Raises ARC_E_INVALID_ARG for a version
/// without a dot.
int CompareVersions(const std::wstring& first, const std::wstring& second, bool allParts);

/// Below, equal to or above 0, as the lower-case texts compare.
int CompareNoCase(const std::wstring& first, const std::wstring& second);

/// False for null, for an address that cannot be read, and on a thread that cannot use COM.
bool IsValidCodePointer(const void* pointer);

}  // namespace ZURARADir
