#include "core/system/profiles.h"

#include "core/system/privileges.h"
#include "core/system/registry.h"
#include "platform/win32/tokens.h"
#include "tests/core/system/intercept.h"
#include "tests/core/system/machine.h"

namespace ZURARADir::test {
namespace {

const std::wstring kProfiles = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\";
const std::wstring kShellFolders =
    L"\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const std::wstring kStranger = L"S-1-5-21-11-22-33-4444";
const std::wstring kStrangersFolder = L"%USERPROFILE%\\" + std::wstring(300, L'x');

bool IsEnabled(const wchar_t* name) {
    PRIVILEGE_SET wanted = {1, PRIVILEGE_SET_ALL_NECESSARY, {}};
    platform::UniqueHandle token;
    BOOL enabled = FALSE;
    EXPECT_TRUE(LookupPrivilegeValueW(nullptr, name, &wanted.Privilege[0].Luid));
    EXPECT_EQ(platform::GetThreadOrProcessToken(token), platform::kErrorSuccess);
    EXPECT_TRUE(PrivilegeCheck(token.get(), &wanted, &enabled));
    return enabled;
}

TEST(Privileges, TellWhetherTheyWereInThatStateAlready) {
    // Every account holds this one, enabled.
    const wchar_t* name = SE_CHANGE_NOTIFY_NAME;
    const std::pair<bool, bool> steps[] = {
        {true, true}, {false, false}, {false, true}, {true, false}};
    for (const auto& [enable, expected] : steps) {
        bool already = !expected;
        EXPECT_TRUE(SetPrivilege(name, enable, already));
        EXPECT_EQ(already, expected);
        EXPECT_EQ(IsEnabled(name), enable);
    }
}

TEST(Privileges, OneThatTheTokenLacksIsAFailure) {
    bool already = false;
    EXPECT_FALSE(SetPrivilege(L"SeNoSuchPrivilege", true, already));
    EXPECT_FALSE(SetPrivilege(SE_CREATE_TOKEN_NAME, true, already));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_NOT_ALL_ASSIGNED});
    EXPECT_FALSE(already);
}

class Profiles : public Machine {
protected:
    void SetProfile(const std::wstring& folder, DWORD type = REG_EXPAND_SZ) {
        SetText(HKEY_LOCAL_MACHINE, kProfiles + kStranger, L"ProfileImagePath", folder, type);
    }

    /// A profile whose hive lies in a file, with or without the key of the shell's folders.
    void CreateProfile(bool withShellFolders = true) {
        const std::wstring draft = L"Software\\QORRVArcTestHive";
        if (withShellFolders) {
            SetText(HKEY_CURRENT_USER, draft + kShellFolders, L"AppData", kStrangersFolder,
                    REG_EXPAND_SZ);
        }
        BorrowedPrivileges privileges;
        ASSERT_TRUE(privileges.Enable(SE_BACKUP_NAME));
        ASSERT_EQ(RegSaveKeyW(CreateKey(HKEY_CURRENT_USER, draft).get(),
                              PathOf(L"ntuser.dat").c_str(), nullptr),
                  ERROR_SUCCESS);
        SetEnvironmentVariableW(L"QORRVARC_TEST_PROFILE", Folder().c_str());
        SetProfile(L"%QORRVARC_TEST_PROFILE%");
    }

    static void ExpectNothingLeft() {
        UniqueKey hive;
        EXPECT_EQ(OpenKey(HKEY_USERS, kStranger, KEY_READ, hive), platform::kErrorFileNotFound);
        EXPECT_FALSE(IsEnabled(SE_RESTORE_NAME));
        EXPECT_FALSE(IsEnabled(SE_BACKUP_NAME));
    }

    static std::wstring OwnSid() {
        std::wstring sid;
        EXPECT_EQ(platform::GetUserSidString(sid), platform::kErrorSuccess);
        return sid;
    }

    std::wstring folder_ = L"untouched";
};

TEST_F(Profiles, OnlyThoseOfExistingUsersAreListed) {
    const std::wstring others[] = {kStranger, L"S-1-5-32-544", OwnSid() + L".bak", L"nonsense"};
    for (const std::wstring& name : others) {
        CreateKey(HKEY_LOCAL_MACHINE, kProfiles + name);
    }
    std::vector<std::wstring> sids = {L"earlier"};
    EXPECT_EQ(GetProfileUserSids(sids), platform::kErrorSuccess);
    EXPECT_THAT(sids, testing::IsSupersetOf({std::wstring(L"earlier"), OwnSid()}));
    EXPECT_THAT(sids, testing::Each(testing::Not(testing::AnyOfArray(others))));
}

TEST_F(Profiles, ALoadedHiveIsReadWithoutPrivileges) {
    const auto adjust =
        INTERCEPT(AdjustTokenPrivileges, [](auto...) { return FailWith(ERROR_ACCESS_DENIED); });
    EXPECT_EQ(GetUserAppDataPath(OwnSid(), folder_), S_OK);
    EXPECT_EQ(folder_, _wgetenv(L"APPDATA"));
}

TEST_F(Profiles, AnotherUsersHiveIsLoadedForTheCallOnly) {
    CreateProfile();
    EXPECT_EQ(GetUserAppDataPath(kStranger, folder_), S_OK);
    EXPECT_EQ(folder_, kStrangersFolder);
    ExpectNothingLeft();
}

TEST_F(Profiles, AFailureLeavesNoHiveAndNoPrivilegeBehind) {
    EXPECT_EQ(GetUserAppDataPath(kStranger, folder_), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    SetProfile(Folder().wstring(), REG_BINARY);
    EXPECT_EQ(GetUserAppDataPath(kStranger, folder_), E_FAIL);
    SetProfile(std::wstring(1024, L'x'));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetUserAppDataPath(kStranger, folder_), E_NOT_SUFFICIENT_BUFFER);
    SetProfile(PathOf(L"missing"));
    EXPECT_EQ(GetUserAppDataPath(kStranger, folder_), E_FAIL);
    ExpectNothingLeft();

    CreateProfile(false);
    EXPECT_EQ(GetUserAppDataPath(kStranger, folder_), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(folder_, L"untouched");
    ExpectNothingLeft();
}

TEST_F(Profiles, OnlyPrivilegesThatTheCallEnabledAreDisabled) {
    CreateProfile();
    // Of the adjustments, the first two enable and the third disables; 0 lets none fail.
    for (const int failing : {0, 1, 2, 3}) {
        SCOPED_TRACE(failing);
        BorrowedPrivileges before;
        ASSERT_TRUE(before.Enable(SE_BACKUP_NAME));
        int calls = 0;
        const auto adjust = INTERCEPT(AdjustTokenPrivileges, [&](auto... arguments) {
            return ++calls == failing ? FailWith(ERROR_ACCESS_DENIED)
                                      : REAL(L"advapi32", AdjustTokenPrivileges)(arguments...);
        });
        EXPECT_EQ(GetUserAppDataPath(kStranger, folder_), failing == 0 ? S_OK : E_FAIL);
        EXPECT_TRUE(IsEnabled(SE_BACKUP_NAME));
        EXPECT_EQ(IsEnabled(SE_RESTORE_NAME), failing == 3);
    }
    bool already = false;
    EXPECT_TRUE(SetPrivilege(SE_RESTORE_NAME, false, already));
}

TEST(Hives, OneInUseCountsAsLoadedAndAsUnloaded) {
    LSTATUS status = ERROR_SUCCESS;
    const auto load = INTERCEPT(RegLoadKeyW, [&](auto...) { return status; });
    const auto unload = INTERCEPT(RegUnLoadKeyW, [&](auto...) { return status; });
    for (const LSTATUS each : {ERROR_SHARING_VIOLATION, ERROR_ACCESS_DENIED, ERROR_BADDB}) {
        status = each;
        EXPECT_EQ(LoadUserHive(kStranger, L"file", true), status == ERROR_SHARING_VIOLATION);
        EXPECT_EQ(LoadUserHive(kStranger, L"", false), status == ERROR_ACCESS_DENIED);
    }
}

TEST(Hives, TextThatIsNotOneSidNeverReachesTheRegistry) {
    const auto load = INTERCEPT(RegLoadKeyW, [](auto...) { return ERROR_SUCCESS; });
    const auto unload = INTERCEPT(RegUnLoadKeyW, [](auto...) { return ERROR_SUCCESS; });
    for (const std::wstring& text : kNotOneSid) {
        std::wstring folder;
        EXPECT_EQ(GetUserAppDataPath(text, folder), E_INVALIDARG) << text;
        EXPECT_FALSE(LoadUserHive(text, L"file", true)) << text;
        EXPECT_FALSE(LoadUserHive(text, L"", false)) << text;
    }
}

}  // namespace
}  // namespace ZURARADir::test
