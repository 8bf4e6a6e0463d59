#include "core/system/event_log.h"

#include "core/system/components.h"
#include "core/system/registry.h"
#include "core/system/results.h"
#include "platform/win32/tokens.h"

namespace ZURARADir {

using platform::Win32Error;

namespace {

constexpr wchar_t kApplicationLogKey[] =
    L"SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application";
constexpr wchar_t kMessageTableLibrary[] = L"C_QorTSSMsgTblDll";
constexpr DWORD kTypesSupported =
    EVENTLOG_ERROR_TYPE | EVENTLOG_WARNING_TYPE | EVENTLOG_INFORMATION_TYPE;

HRESULT SetValue(HKEY key, const wchar_t* name, DWORD type, const void* data, std::size_t size) {
    const Win32Error error = RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data),
                                            static_cast<DWORD>(size));
    return HRESULT_FROM_WIN32(error);
}

HRESULT DescribeSource(HKEY source) {
    if (const HRESULT result = SetValue(source, L"TypesSupported", REG_DWORD, &kTypesSupported,
                                        sizeof kTypesSupported)) {
        return result;
    }
    std::wstring library;
    if (const HRESULT result = GetComponentPath(kMessageTableLibrary, &library, true, 0, nullptr)) {
        return result;
    }
    return SetValue(source, L"EventMessageFile", REG_EXPAND_SZ, library.c_str(),
                    (library.size() + 1) * sizeof(wchar_t));
}

/// Runs an operation on the key that holds the sources.
template <class Operation>
HRESULT ChangeSource(const std::wstring& source, REGSAM access, Operation operation) {
    // To the registry, an empty name means the key of the log itself.
    if (source.empty()) {
        return E_INVALIDARG;
    }
    return CatchAsHResult([&] {
        UniqueKey log;
        const Win32Error error = OpenKey(HKEY_LOCAL_MACHINE, kApplicationLogKey, access, log);
        return error ? HRESULT_FROM_WIN32(error) : operation(log.get());
    });
}

}  // namespace

HRESULT RegisterEventLogSource(const std::wstring& source) {
    return ChangeSource(source, KEY_WRITE, [&](HKEY log) {
        UniqueKey key;
        const Win32Error error =
            RegCreateKeyExW(log, source.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                            nullptr, platform::Out(key), nullptr);
        return error ? HRESULT_FROM_WIN32(error) : DescribeSource(key.get());
    });
}

HRESULT UnregisterEventLogSource(const std::wstring& source) {
    return ChangeSource(source, KEY_ALL_ACCESS, [&](HKEY log) {
        const Win32Error error = RegDeleteKeyW(log, source.c_str());
        return HRESULT_FROM_WIN32(error);
    });
}

Win32Error ReportEventToLog(DWORD event, const std::wstring& source, WORD category, DWORD dataSize,
                            const void* data, WORD type, WORD stringCount,
                            const wchar_t* const* strings) {
    const auto user = platform::GetTokenInformationBuffer(TokenUser, nullptr);
    if (!user) {
        return GetLastError();
    }
    const platform::Owned<HANDLE, &DeregisterEventSource> log(
        RegisterEventSourceW(nullptr, source.c_str()));
    if (!log) {
        return GetLastError();
    }
    const PSID sid = reinterpret_cast<const TOKEN_USER*>(user.get())->User.Sid;
    const BOOL written =
        ReportEventW(log.get(), type, category, event, sid, stringCount, dataSize,
                     const_cast<const wchar_t**>(strings), const_cast<void*>(data));
    return written ? ERROR_SUCCESS : GetLastError();
}

Win32Error ReportEventText(DWORD event, const std::wstring& source, WORD category,
                           const std::wstring& message, WORD type) {
    const wchar_t* const text = message.c_str();
    return ReportEventToLog(event, source, category, 0, nullptr, type, 1, &text);
}

}  // namespace ZURARADir
