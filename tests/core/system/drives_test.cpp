#include "core/system/drives.h"

#include "tests/core/system/intercept.h"
#include "tests/support/sandbox.h"

namespace ZURARADir::test {
namespace {

using Drives = Sandbox;

TEST_F(Drives, ALetterIsKnownByTheFirstCharacter) {
    for (const wchar_t* text : {L"A", L"a:", L"Z:\\", L"zebra"}) {
        EXPECT_TRUE(IsDriveLetter(text)) << text;
    }
    for (const wchar_t* text : {L"@", L"[", L"`", L"{", L"1", L"\u00E4"}) {
        EXPECT_FALSE(IsDriveLetter(text)) << text;
        EXPECT_EQ(FindFreeDriveLetter(text), L"") << text;
    }
    EXPECT_FALSE(IsDriveLetter(L""));
}

TEST_F(Drives, TheFreeLetterIsTheFirstOneNotInUse) {
    const DWORD inUse = GetLogicalDrives();
    std::wstring expected;
    for (wchar_t offset = L'Z' - L'A' + 1; offset-- > 0;) {
        if ((inUse & (1u << offset)) == 0) {
            expected = std::wstring(1, L'A' + offset) + L":\\";
        }
        EXPECT_EQ(FindFreeDriveLetter(std::wstring(1, L'a' + offset)), expected);
    }
    EXPECT_EQ(FindFreeDriveLetter(L""), expected);
}

TEST_F(Drives, AVolumeHasAFileSystemAndASize) {
    const std::wstring root = Folder().root_path().wstring();
    std::wstring name;
    EXPECT_TRUE(GetVolumeFileSystemName(root, name));
    EXPECT_EQ(name, L"NTFS");
    std::uint32_t available = 0;
    std::uint32_t total = 0;
    GetVolumeMegabytes(root, available, &total);
    EXPECT_EQ(total, std::filesystem::space(root).capacity >> 20);

    const std::wstring missing = FindFreeDriveLetter(L"D");
    EXPECT_FALSE(GetVolumeFileSystemName(missing, name));
    EXPECT_EQ(name, L"");
    total = 7;
    GetVolumeMegabytes(missing, available, &total);
    EXPECT_EQ(available, 0u);
    EXPECT_EQ(total, 7u);
}

TEST_F(Drives, OnlyWholeMegabytesCount) {
    for (const ULONGLONG bytes : {1'048'575, 1'048'576}) {
        const auto space =
            INTERCEPT(GetDiskFreeSpaceExW, [&](auto, auto* available, auto* total, auto) {
                available->QuadPart = bytes;
                total->QuadPart = 0;
                return TRUE;
            });
        std::uint32_t megabytes = 7;
        GetVolumeMegabytes(L"C:\\", megabytes, nullptr);
        EXPECT_EQ(megabytes, bytes - 1'048'575);
    }
}

}  // namespace
}  // namespace ZURARADir::test
