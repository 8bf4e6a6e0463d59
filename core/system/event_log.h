#pragma once

#include <windows.h>

#include <string>

#include "platform/status.h"

/// The Application log of this computer.
namespace ZURARADir {

/// Registers a source of errors, warnings and information whose messages come from the suite's
/// message-table library in the system's language; one that exists is overwritten. E_FAIL when that
/// library is not installed, in which case the source stays, without messages. E_INVALIDARG for an
/// empty name.
HRESULT RegisterEventLogSource(const std::wstring& source);

/// E_INVALIDARG for an empty name.
HRESULT UnregisterEventLogSource(const std::wstring& source);

/// Writes an event in the name of the calling thread's user.
platform::Win32Error ReportEventToLog(DWORD event, const std::wstring& source, WORD category,
                                      DWORD dataSize, const void* data, WORD type, WORD stringCount,
                                      const wchar_t* const* strings);

/// The same for an event with one string and no data.
platform::Win32Error ReportEventText(DWORD event, const std::wstring& source, WORD category,
                                     const std::wstring& message, WORD type);

}  // namespace ZURARADir
