#include "core/support.h"

#include <algorithm>

#include "core/archive_file.h"
#include "core/bytes.h"
#include "core/key_data_paths.h"
#include "core/locks.h"
#include "platform/crypto.h"
#include "platform/special_folders.h"
#include "platform/text.h"
#include "tests/support/archives.h"

namespace ZURARADir::test {
namespace {

TEST(Versions, CompareTwoOrFourHexadecimalParts) {
    const struct {
        const wchar_t *first, *second;
        int twoParts, allParts;
    } cases[] = {
        {L"2.0.0.0", L"2.0.0.0", 0, 0},
        {L"2.0.0.0", L"2.1.0.0", 1, 1},
        {L"2.0.0.0", L"2.0.5.0", 0, 1},
        {L"2.0.0.1", L"2.0", 0, -1},
        {L"2.0.0.0", L"2.0.0.0.1", 0, 0},
        {L"3.0", L"2.9", -1, -1},
        {L"2.A", L"2.9", -1, -1},
        {L"10.0", L"F.0", -1, -1},
        {L" 0x2.+1z", L"2.1", 0, 0},
        {L"z.", L"0.0", 0, 0},
        {L"-80000000.0", L"7FFFFFFF.0", 1, 1},
        {L"1FFFFFFFF.0", L"7FFFFFFF.0", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareVersions(c.first, c.second, false), c.twoParts) << c.first;
        EXPECT_EQ(CompareVersions(c.first, c.second, true), c.allParts) << c.first;
    }
    EXPECT_EQ(Thrown([] { CompareVersions(L"2", L"2.0", false); }), ARC_E_INVALID_ARG);
    EXPECT_EQ(Thrown([] { CompareVersions(L"2.0", L"", false); }), ARC_E_INVALID_ARG);
}

TEST(HexadecimalText, IsReadLenientlyInPairs) {
    const std::pair<const wchar_t*, Bytes> cases[] = {
        {L"0AfF", {0x0A, 0xFF}}, {L"0AF", {0x0A}}, {L"zz7z", {0x00, 0x07}},
        {L"-1 C", {0xFF, 0x0C}}, {L"A", {}},       {L"", {}},
    };
    for (const auto& [text, bytes] : cases) {
        Blob blob;
        EXPECT_EQ(HexStringToBytes(text, &blob.length, &blob.data), 0U) << text;
        EXPECT_EQ(blob.Value(), bytes) << text;
        EXPECT_EQ(blob.data == nullptr, *text == L'\0') << text;
    }
}

TEST(HexadecimalText, IsWrittenInUpperCaseAndNeverEmpty) {
    const std::uint8_t bytes[] = {0x0A, 0xFF};
    std::wstring text;
    EXPECT_EQ(BytesToHexString(2, bytes, text), 0U);
    EXPECT_EQ(BytesToHexString(0, bytes, text), 0x80070057);
    EXPECT_EQ(BytesToHexString(2, nullptr, text), 0x80070057);
    EXPECT_EQ(text, L"0AFF");
}

TEST(Digest, IsSha1AndLeavesTheLengthAloneWhenItFails) {
    const std::uint8_t message[] = {'a', 'b', 'c'};
    std::uint8_t digest[20];
    std::uint32_t length = 99;
    EXPECT_FALSE(ComputeHash(0x1234, 3, message, &length, digest));
    EXPECT_EQ(length, 99U);

    ASSERT_TRUE(ComputeHash(0x8004, 3, message, &length, digest));
    std::wstring text;
    BytesToHexString(length, digest, text);
    EXPECT_EQ(text, L"A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST(ByteHelpers, HoldAtTheirLimits) {
    const std::pair<std::uint32_t, std::uint32_t> bits[] = {
        {0, 0}, {1, 1}, {8, 1}, {9, 2}, {0xFFFFFFFF, 0x20000000}};
    for (const auto& [count, bytes] : bits) {
        EXPECT_EQ(BitsToBytes(count), bytes);
    }

    std::uint32_t size = 0;
    EXPECT_TRUE(SizeToDWord(0xFFFFFFFF, &size));
    EXPECT_TRUE(SizeToDWord(10, &size, 10));
    EXPECT_FALSE(SizeToDWord(11, &size, 10));
    EXPECT_FALSE(SizeToDWord(0x100000007, &size));
    EXPECT_EQ(size, 7U);

    Bytes blob = {3, 0, 0, 0, 1, 2, 3};
    EXPECT_EQ(GetBlobLength(blob.data()), 3);
    EXPECT_EQ(GetBlobData(blob.data()), &blob[4]);
    EXPECT_EQ(GetBlobLength(nullptr), 0);
    EXPECT_EQ(GetBlobData(nullptr), nullptr);

    ReverseBytes(&blob[4], 3);
    ReverseBytes(blob.data(), 0);
    EXPECT_EQ(blob, (Bytes{3, 0, 0, 0, 3, 2, 1}));

    EXPECT_EQ(WipeAndDeleteBuffer(nullptr, 5), 0U);
    EXPECT_EQ(WipeAndDeleteBuffer(NewBuffer(blob).release(), 7), 0U);
}

TEST(Identifiers, AreFreshAndHaveBracesOnlyWhenAsked) {
    const std::string digits = "[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}";
    std::wstring braced;
    EXPECT_EQ(CreateGuidString(braced, true), 0U);
    EXPECT_TRUE(std::regex_match(platform::ToUtf8(braced), std::regex("\\{" + digits + "\\}")));
    EXPECT_TRUE(std::regex_match(platform::ToUtf8(NewArchiveUuid()), std::regex(digits)));
    EXPECT_NE(NewArchiveUuid(), NewArchiveUuid());
}

using Paths = Sandbox;

TEST_F(Paths, ASubPathGoesWhereItsModeSays) {
    const auto expected = [](platform::SpecialFolder folder, std::wstring tail) {
        tail.insert(0, L"/Velmorin/Corvexa 2.0");
        std::ranges::replace(tail, L'/', platform::kPathSeparator);
        return platform::GetSpecialFolder(folder).value() + tail;
    };
    const struct {
        const wchar_t* subPath;
        std::uint32_t mode;
        const wchar_t *user, *machine;
    } cases[] = {
        {L"S", 0, L"/UserKeyData/", L"/PlatformKeyData/"},
        {L"S", 1, L"/UserKeyData/S", L"/PlatformKeyData/S"},
        {L"S", 2, L"S", L"S"},
        {L"S", 3, L"", L""},
        {L"", 2, L"/UserKeyData/", L"/PlatformKeyData/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetUserKeyDataPath(c.subPath, SubPath{c.mode}),
                  expected(platform::SpecialFolder::UserAppData, c.user));
        EXPECT_EQ(GetSystemKeyDataPath(c.subPath, SubPath{c.mode}),
                  expected(platform::SpecialFolder::CommonAppData, c.machine));
    }
}

TEST_F(Paths, TheFileMutexHasOneNameForEverySpelling) {
    for (const wchar_t* path : {L"C:\\Data\\Cfg.xml", L"c:/DATA/cfg.XML"}) {
        EXPECT_EQ(CRvArcFileMutex::BuildName(path), L"_QORRvArcFileMutex_c:!data!cfg.xml");
    }
    EXPECT_EQ(FullArchivePath(PathOf(L"a/.././cfg.xml")), PathOf(L"cfg.xml"));
    EXPECT_EQ(FullArchivePath(L"cfg.xml"), (std::filesystem::current_path() / "cfg.xml").wstring());
}

}  // namespace
}  // namespace ZURARADir::test
