#include "core/system/file_trees.h"

#include <map>

#include "tests/core/system/intercept.h"
#include "tests/core/system/machine.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;

/// In the order of a walk.
const std::wstring kEntries[] = {L"tree/",         L"tree/a",  L"tree/b/",
                                 L"tree/b/in.xml", L"tree/c/", L"tree/d"};

class FileTrees : public Sandbox {
protected:
    FileTrees() {
        for (const std::wstring& entry : kEntries) {
            if (entry.ends_with(L'/')) {
                fs::create_directory(PathOf(entry));
            } else {
                WriteBytes(PathOf(entry), "content");
            }
        }
        WriteBytes(Folder() / "outside", "");
    }

    bool IsMarked(const std::wstring& entry) const {
        return (GetFileAttributesW(PathOf(entry).c_str()) & FILE_ATTRIBUTE_SYSTEM) != 0;
    }

    std::vector<std::wstring> Unmarked() const {
        std::vector<std::wstring> entries(std::begin(kEntries), std::end(kEntries));
        std::erase_if(entries, [&](const std::wstring& entry) { return IsMarked(entry); });
        return entries;
    }
};

TEST_F(FileTrees, AreDeletedWholeAndAlone) {
    EXPECT_EQ(DeleteDirectoryTree(PathOf(L"tree") + L'\0' + PathOf(L"outside")), S_OK);
    EXPECT_EQ(DeleteDirectoryTree(PathOf(L"tree")), S_OK);
    EXPECT_THAT(FileNames(Folder()), testing::ElementsAre("outside"));
}

TEST_F(FileTrees, AFileInUseFailsTheDeletion) {
    const auto file = platform::OwnFileHandle(CreateFileW(
        PathOf(L"tree/b/in.xml").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_EQ(DeleteDirectoryTree(PathOf(L"tree")), E_FAIL);
}

TEST_F(FileTrees, MarkingKeepsTheOtherAttributesAndTheTime) {
    const std::wstring file = PathOf(L"tree/a");
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(48));
    const auto written = fs::last_write_time(file);
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));

    EXPECT_TRUE(SetSystemAttribute(file + L'\\'));
    EXPECT_TRUE(IsMarked(L"tree/a"));
    EXPECT_TRUE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(fs::last_write_time(file), written);
    EXPECT_FALSE(SetSystemAttribute(PathOf(L"missing")));
}

TEST_F(FileTrees, EveryEntryIsMarked) {
    EXPECT_EQ(DecryptAndMarkTree(PathOf(L"missing")), platform::kErrorFileNotFound);
    EXPECT_EQ(DecryptAndMarkTree(PathOf(L"outside")), Code(ERROR_DIRECTORY));

    EXPECT_EQ(DecryptAndMarkTree(PathOf(L"tree")), platform::kErrorSuccess);
    EXPECT_THAT(Unmarked(), testing::IsEmpty());
    EXPECT_FALSE(IsMarked(L"outside"));
    EXPECT_FALSE(IsMarked(L""));
}

TEST_F(FileTrees, TheWalkGoesOnAndReturnsTheFirstFailure) {
    const std::map<std::wstring, DWORD> encrypted = {{PathOf(L"tree/a"), ERROR_SUCCESS},
                                                     {PathOf(L"tree/b/in.xml"), ERROR_DISK_FULL},
                                                     {PathOf(L"tree/c/"), ERROR_ACCESS_DENIED},
                                                     {PathOf(L"tree/d"), ERROR_SUCCESS}};
    const auto status = INTERCEPT(FileEncryptionStatusW, [&](const wchar_t* path, DWORD* state) {
        *state = encrypted.contains(path) ? FILE_IS_ENCRYPTED : FILE_ENCRYPTABLE;
        return TRUE;
    });
    std::map<std::wstring, DWORD> tried;
    const auto decrypt = INTERCEPT(DecryptFileW, [&](const wchar_t* path, DWORD) {
        const DWORD error = tried[path] = encrypted.at(path);
        return error == ERROR_SUCCESS || FailWith(error);
    });

    EXPECT_EQ(DecryptAndMarkTree(PathOf(L"tree/")), platform::kErrorDiskFull);
    EXPECT_EQ(tried, encrypted);
    EXPECT_THAT(Unmarked(), testing::IsEmpty());
}

TEST_F(FileTrees, AnEntryThatCannotBeMarkedIsAFailureOfTheWalk) {
    const auto mark = INTERCEPT(SetFileAttributesW, [&](const wchar_t* path, DWORD attributes) {
        return path == PathOf(L"tree/a") ? FailWith(ERROR_ACCESS_DENIED)
                                         : REAL(L"kernel32", SetFileAttributesW)(path, attributes);
    });
    EXPECT_THROW(SetSystemAttribute(PathOf(L"tree/a")), std::system_error);
    EXPECT_EQ(DecryptAndMarkTree(PathOf(L"tree")), platform::kErrorAccessDenied);
    EXPECT_THAT(Unmarked(), testing::ElementsAre(L"tree/a"));
}

TEST_F(FileTrees, AFolderThatCannotBeListedIsAFailureOfTheWalk) {
    const auto find = INTERCEPT(FindFirstFileW, [&](const wchar_t* pattern, auto* entry) {
        if (pattern == PathOf(L"tree/b/*.*")) {
            SetLastError(ERROR_ACCESS_DENIED);
            return INVALID_HANDLE_VALUE;
        }
        return REAL(L"kernel32", FindFirstFileW)(pattern, entry);
    });
    EXPECT_EQ(DecryptAndMarkTree(PathOf(L"tree")), platform::kErrorAccessDenied);
    EXPECT_THAT(Unmarked(), testing::ElementsAre(L"tree/b/in.xml"));
}

TEST_F(FileTrees, TheWalkLeavesLinksAloneButNotOtherReparsePoints) {
    const std::map<std::wstring, DWORD> tags = {{L"a", IO_REPARSE_TAG_SYMLINK},
                                                {L"b", IO_REPARSE_TAG_MOUNT_POINT},
                                                {L"d", IO_REPARSE_TAG_DEDUP}};
    const auto find = INTERCEPT(FindNextFileW, [&](HANDLE search, WIN32_FIND_DATAW* entry) {
        const BOOL found = REAL(L"kernel32", FindNextFileW)(search, entry);
        if (found && tags.contains(entry->cFileName)) {
            entry->dwFileAttributes |= FILE_ATTRIBUTE_REPARSE_POINT;
            entry->dwReserved0 = tags.at(entry->cFileName);
        }
        return found;
    });
    EXPECT_EQ(DecryptAndMarkTree(PathOf(L"tree")), platform::kErrorSuccess);
    EXPECT_THAT(Unmarked(), testing::ElementsAre(L"tree/a", L"tree/b/", L"tree/b/in.xml"));
}

}  // namespace
}  // namespace ZURARADir::test
