/*
 * Checks, through the Windows file API, which archives are created as system files and how an open
 * archive shares its file. BecomesSystemFile creates an archive and reports the attribute, and two
 * tests compare that with what the archive kind or the folder calls for. The last test holds a
 * backup configuration open and tries CreateFileW on the same path with various access and share
 * modes.
 */
#include <windows.h>

#include "tests/archives/catalogue.h"

namespace ZURARADir::test {
namespace {

/// Whether an archive that is created at this path is a system file, then and after a save.
bool BecomesSystemFile(const Manager& manager, TYPE_RV_ARCHIVE type, const std::wstring& path) {
    auto archive = manager.OpenToWrite(type, path);
    const DWORD created = GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_SYSTEM;
    Must(archive.SaveArchive());
    EXPECT_EQ(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_SYSTEM, created);
    return created != 0;
}

TEST_F(DefaultFileTest, TheKindsThatHaveOneAreSystemFilesButBackupsOnlyThere) {
    for (const ArchiveCode& kind : kArchiveCodes) {
        SCOPED_TRACE(kind.code);
        const std::wstring elsewhere = PathOf(std::to_wstring(kind.code) + kind.Extension());
        // Kinds placed under kUser or kMachine get the attribute even at a path elsewhere. The
        // remaining kinds that have a default place get it at that place.
        EXPECT_EQ(BecomesSystemFile(manager, kind.Type(), elsewhere),
                  kind.place == ArchiveCode::kUser || kind.place == ArchiveCode::kMachine);
        if (kind.place != ArchiveCode::kNowhere) {
            EXPECT_TRUE(BecomesSystemFile(manager, kind.Type(), DefaultPathOf(kind)));
        }
    }
}

TEST_F(DefaultFileTest, TheBackupOfAnyUserOfThisMachineIsASystemFile) {
    // The second entry shows that letter case does not matter and that no folder for a single user
    // is needed. The last three each differ in one part: the machine, the Users folder or
    // BackupData.
    const std::pair<Path, bool> folders[] = {
        {Path("BackupData") / thisMachine / "Users" / kUserSid, true},
        {Path("BACKUPDATA") / thisMachine / "users", true},
        {Path("BackupData") / kMachineSid / "Users" / kUserSid, false},
        {Path("BackupData") / thisMachine / "System", false},
        {Path("RestoreData") / thisMachine / "Users" / caller, false},
    };
    for (const auto& [folder, system] : folders) {
        const Path file = commonProduct / folder / "backup.xml";
        EXPECT_EQ(BecomesSystemFile(manager, TYPE_RV_ARCHIVE_BACKUP_USER, file), system) << file;
    }
}

using HeldBackupConfiguration = HandWrittenTest;

TEST_F(HeldBackupConfiguration, LetsAnotherProgramOnlyReadWhileItIsOpenToWrite) {
    const auto tryOpen = [&](DWORD access, DWORD shared) {
        const HANDLE file =
            CreateFileW(path.c_str(), access, shared, nullptr, OPEN_EXISTING, 0, nullptr);
        // A handle that opens is closed at once and counts as success. After a failed open the &&
        // skips CloseHandle, so GetLastError still gives the error of CreateFileW.
        return file != INVALID_HANDLE_VALUE && CloseHandle(file) ? ERROR_SUCCESS : GetLastError();
    };
    constexpr DWORD kShareBoth = FILE_SHARE_READ | FILE_SHARE_WRITE;
    auto archive = OpenWith(TYPE_RV_ARCHIVE_BACKUP_CONFIG);
    EXPECT_EQ(tryOpen(GENERIC_READ, kShareBoth), DWORD{ERROR_SUCCESS});
    // Sharing is checked in both directions. This open asks just to read, but it does not share
    // writing, which conflicts with the write access the archive already has.
    EXPECT_EQ(tryOpen(GENERIC_READ, FILE_SHARE_READ), DWORD{ERROR_SHARING_VIOLATION});
    EXPECT_EQ(tryOpen(GENERIC_WRITE, kShareBoth), DWORD{ERROR_SHARING_VIOLATION});
    EXPECT_EQ(tryOpen(DELETE, kShareBoth), DWORD{ERROR_SHARING_VIOLATION});
    Must(archive.CloseArchive());

    // A reader shares writing and deleting as well. What still fails is an open that shares
    // nothing, because the archive's own read access conflicts with it.
    archive = manager.OpenToRead(path);
    EXPECT_EQ(tryOpen(GENERIC_WRITE | DELETE, kShareBoth), DWORD{ERROR_SUCCESS});
    EXPECT_EQ(tryOpen(GENERIC_READ, 0), DWORD{ERROR_SHARING_VIOLATION});
}

}  // namespace
}  // namespace ZURARADir::test
