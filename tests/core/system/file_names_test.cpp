#include "core/system/file_names.h"

#include "tests/support/sandbox.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;

using FileNaming = Sandbox;

TEST_F(FileNaming, TakesTheFirstFreeNumber) {
    std::wstring name;
    EXPECT_EQ(MakeNumberedFileName(PathOf(L"trace"), name), S_OK);
    EXPECT_EQ(name, PathOf(L"trace.000"));

    for (int number = 0; number < 1000; ++number) {
        WriteBytes(Folder() / ("trace." + std::to_string(1000 + number).substr(1)), "");
    }
    EXPECT_EQ(MakeNumberedFileName(PathOf(L"trace.txt"), name), S_FALSE);
    EXPECT_EQ(name, PathOf(L"trace.999"));

    for (const wchar_t* free : {L"trace.999", L"trace.002"}) {
        fs::remove(PathOf(free));
        EXPECT_EQ(MakeNumberedFileName(PathOf(L"trace.txt"), name), S_OK);
        EXPECT_EQ(name, PathOf(free));
    }
}

TEST_F(FileNaming, FindsNoNumberForAnImpossiblePath) {
    const auto ofLength = [&](std::size_t length) {
        return PathOf(std::wstring(length - PathOf(L"").size(), L'x'));
    };
    const std::pair<std::wstring, HRESULT> cases[] = {
        {L"", E_INVALIDARG},
        {PathOf(L"missing/trace.txt"), HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)},
        {ofLength(MAX_PATH - 4), HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE)},
        {ofLength(MAX_PATH), HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE)},
    };
    for (const auto& [path, expected] : cases) {
        std::wstring name = L"untouched";
        EXPECT_EQ(MakeNumberedFileName(path, name), expected) << path;
        EXPECT_EQ(name, L"untouched");
    }
}

TEST_F(FileNaming, AUsablePathEndsInANameInAFolderThatExists) {
    WriteBytes(Folder() / "old", "");
    const struct {
        std::wstring path;
        bool usable;
        bool exists;
    } cases[] = {
        {PathOf(L"old"), true, true},
        {PathOf(L"new"), true, false},
        {L"relative", true, false},
        {PathOf(L"missing/new"), false, false},
        {PathOf(L"old/new"), false, false},
        {PathOf(L""), false, false},
        {L"", false, false},
    };
    for (const auto& [path, usable, exists] : cases) {
        EXPECT_EQ(IsUsableFilePath(path, false), usable) << path;
        EXPECT_EQ(IsUsableFilePath(path, true), exists) << path;
    }
}

class TemporaryFiles : public Sandbox {
protected:
    TemporaryFiles() { GetEnvironmentVariableW(L"TMP", previous_, MAX_PATH); }
    ~TemporaryFiles() override { SetEnvironmentVariableW(L"TMP", previous_); }

    HRESULT CreateIn(const std::wstring& folder, const wchar_t* prefix) {
        SetEnvironmentVariableW(L"TMP", folder.c_str());
        SetLastError(ERROR_SUCCESS);
        return CreateTempFileName(prefix, name_);
    }

    std::wstring name_;

private:
    wchar_t previous_[MAX_PATH] = {};
};

TEST_F(TemporaryFiles, AreCreatedEmptyUnderTheirPrefix) {
    ASSERT_EQ(CreateIn(PathOf(L""), L""), S_OK);
    EXPECT_TRUE(name_.starts_with(PathOf(L"qor"))) << name_;
    ASSERT_EQ(CreateIn(PathOf(L""), L"key"), S_OK);
    EXPECT_TRUE(name_.starts_with(PathOf(L"key"))) << name_;
    EXPECT_EQ(ReadBytes(name_), "");
}

TEST_F(TemporaryFiles, FailInAFolderThatIsMissingOrTooLong) {
    EXPECT_TRUE(FAILED(CreateIn(PathOf(L"missing"), L"")));
    EXPECT_EQ(CreateIn(L"C:\\" + std::wstring(245, L'x'), L""),
              HRESULT_FROM_WIN32(ERROR_BUFFER_OVERFLOW));
    EXPECT_EQ(name_, L"");
}

}  // namespace
}  // namespace ZURARADir::test
