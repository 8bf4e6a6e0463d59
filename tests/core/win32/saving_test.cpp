#include <windows.h>

#include "tests/core/saving_fixture.h"

namespace ZURARADir::test {
namespace {

class WindowsSaving : public Saving {
protected:
    DWORD Attributes() const {
        return GetFileAttributesW(path_.c_str()) & (FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN);
    }
};

TEST_F(WindowsSaving, OnlyACreationGivesTheFileTheAttributesOfItsKind) {
    auto archive = Open();
    EXPECT_EQ(Attributes(), DWORD{FILE_ATTRIBUTE_SYSTEM});
    for (const DWORD attributes : {FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_HIDDEN, 0}) {
        ASSERT_TRUE(SetFileAttributesW(path_.c_str(), attributes | FILE_ATTRIBUTE_ARCHIVE));
        Must(Save(archive));
        EXPECT_EQ(Attributes(), attributes);
    }
    Must(Create(ARC_CREATE_ALWAYS));
    EXPECT_EQ(Attributes(), DWORD{FILE_ATTRIBUTE_SYSTEM});
}

TEST_F(WindowsSaving, AnotherNameOfTheFileKeepsItsOwnAndFindsItsLeftover) {
    const std::wstring path = PathOf(L"a Long name.xml");
    manager.OpenToWrite(kReplaced, path);
    const std::wstring leftover = files_.Temporary();
    wchar_t shortPath[MAX_PATH];
    ASSERT_NE(GetShortPathNameW(path.c_str(), shortPath, MAX_PATH), 0U);

    for (const std::wstring& other : {PathOf(L"A LONG NAME.XML"), std::wstring(shortPath)}) {
        WriteBytes(leftover, "half");
        Must(Save(manager.OpenToWrite(kReplaced, other)));
        EXPECT_THAT(FileNames(Folder()), testing::ElementsAre("a Long name.xml"));
    }
    EXPECT_EQ(VersionIn(path), kNew);
}

}  // namespace
}  // namespace ZURARADir::test
