#include "core/system/event_log.h"

#include "platform/win32/tokens.h"
#include "tests/core/system/intercept.h"
#include "tests/core/system/machine.h"

namespace ZURARADir::test {
namespace {

constexpr wchar_t kSource[] = L"QORRVArcTest";
constexpr wchar_t kSourceKey[] =
    L"SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application\\QORRVArcTest";

using EventLog = Machine;

template <class Value>
LSTATUS ReadBack(const wchar_t* name, DWORD& type, Value& value) {
    DWORD size = sizeof value;
    return RegGetValueW(HKEY_LOCAL_MACHINE, kSourceKey, name, RRF_RT_ANY | RRF_NOEXPAND, &type,
                        &value, &size);
}

TEST_F(EventLog, ASourceIsRegisteredOverwrittenAndRemoved) {
    EXPECT_EQ(RegisterEventLogSource(kSource), E_FAIL) << "without a message-table library";
    DWORD type = REG_NONE;
    DWORD types = 0;
    EXPECT_EQ(ReadBack(L"TypesSupported", type, types), ERROR_SUCCESS);

    SetText(HKEY_LOCAL_MACHINE, kSourceKey, L"TypesSupported", L"old");
    SetText(HKEY_LOCAL_MACHINE, kSourceKey, L"EventMessageFile", L"old");
    SetText(HKEY_LOCAL_MACHINE, kComponentKey, L"C_QorTSSMsgTblDll", PathOf(L"msg%s.dll"));
    WriteBytes(Folder() / "msgUS.dll", "");
    ASSERT_EQ(RegisterEventLogSource(kSource), S_OK);

    ASSERT_EQ(ReadBack(L"TypesSupported", type, types), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD{REG_DWORD});
    EXPECT_EQ(types, 7u);
    wchar_t file[MAX_PATH];
    ASSERT_EQ(ReadBack(L"EventMessageFile", type, file), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD{REG_EXPAND_SZ});
    EXPECT_EQ(file, PathOf(L"msgUS.dll"));

    EXPECT_EQ(UnregisterEventLogSource(kSource), S_OK);
    EXPECT_EQ(UnregisterEventLogSource(kSource), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
}

TEST_F(EventLog, AnEmptyNameDoesNotReachTheKeyOfTheLog) {
    EXPECT_EQ(RegisterEventLogSource(L""), E_INVALIDARG);
    EXPECT_EQ(UnregisterEventLogSource(L""), E_INVALIDARG);
}

TEST_F(EventLog, AnEventCarriesItsFieldsAndTheCallersSid) {
    EXPECT_EQ(ReportEventText(1001, kSource, 5, L"hello", EVENTLOG_WARNING_TYPE),
              platform::kErrorSuccess);

    std::wstring caller;
    ASSERT_EQ(platform::GetUserSidString(caller), platform::kErrorSuccess);
    const auto report =
        INTERCEPT(ReportEventW, [&](HANDLE, WORD type, WORD category, DWORD event, PSID sid,
                                    WORD count, DWORD size, const wchar_t** strings, void*) {
            std::wstring user;
            platform::GetSidString(user, sid);
            EXPECT_EQ(user, caller);
            EXPECT_THAT(std::tie(type, category, event, count, size),
                        testing::FieldsAre(EVENTLOG_WARNING_TYPE, 5, 1001, 1, 0));
            EXPECT_STREQ(strings[0], L"hello");
            return FailWith(ERROR_LOG_FILE_FULL);
        });
    EXPECT_EQ(ReportEventText(1001, kSource, 5, L"hello", EVENTLOG_WARNING_TYPE),
              Code(ERROR_LOG_FILE_FULL));
}

}  // namespace
}  // namespace ZURARADir::test
