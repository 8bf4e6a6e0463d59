#include "platform/text.h"
#include "tests/platform/files_fixture.h"
#include "tests/support/child_process.h"

namespace ZURARADir::platform {
namespace {

namespace fs = std::filesystem;
using namespace test;
using testing::ElementsAre;

constexpr FileUse kUseAnything = kUseRead | kUseWrite | kUseDelete;
const Bytes kNew = {'n', 'e', 'w'};

const Role kFileHolder("file-holder", [](const Arguments& arguments) {
    const auto file = FileSystem::System().Open(FromUtf8(arguments[0]), kUseWrite, kUseNothing);
    Say("open");
    Hear();
    return 0;
});

TEST_F(Files, OnlyTruncateShortensAFile) {
    auto file = system_.Open(archivePath_, kUseRead | kUseWrite, kUseNothing);
    file->Reserve(100'000);
    file->Write(kNew);
    Bytes content(file->Size());
    file->Read(content);
    EXPECT_EQ(std::string(content.begin(), content.end()), "new content");

    file->Truncate(kNew.size());
    file->Flush();
    EXPECT_THROW(file->Read(content), FileError);
    file.reset();
    EXPECT_EQ(ReadBytes(archive_), "new");
}

TEST_F(Files, OpenRefusesWhatIsNoUsableFile) {
    EXPECT_EQ(OpenError(PathOf(L"missing"), kUseWrite), kErrorFileNotFound);
    EXPECT_EQ(OpenError(PathOf(L"archive/below"), kUseRead), kErrorPathNotFound);
    EXPECT_EQ(OpenError(Folder().wstring(), kUseRead), kErrorAccessDenied);
    EXPECT_FALSE(system_.Exists(PathOf(L"arch*")));

    fs::permissions(archive_, fs::perms::owner_read);
    EXPECT_EQ(OpenError(archivePath_, kUseWrite), kErrorAccessDenied);
    EXPECT_EQ(ErrorOf([&] { system_.Remove(archivePath_); }), kErrorAccessDenied);
    EXPECT_EQ(OpenError(archivePath_, kUseRead), kErrorSuccess);
    fs::permissions(archive_, fs::perms::owner_all);
    EXPECT_THAT(FileNames(Folder()), ElementsAre("archive"));
}

TEST_F(Files, TwoHandlesMustEachShareWhatTheOtherDoes) {
    const struct {
        FileUse firstUse, firstShared, secondUse, secondShared;
        Win32Error expected;
    } cases[] = {
        {kUseRead, kUseRead, kUseRead, kUseRead, kErrorSuccess},
        {kUseWrite, kUseRead, kUseRead, kUseAnything, kErrorSuccess},
        {kUseRead, kUseAnything, kUseWrite, kUseRead, kErrorSuccess},
        {kUseRead, kUseNothing, kUseRead, kUseAnything, kErrorSharingViolation},
        {kUseRead, kUseAnything, kUseWrite, kUseNothing, kErrorSharingViolation},
        {kUseWrite, kUseRead, kUseRead, kUseRead, kErrorSharingViolation},
        {kUseWrite, kUseRead, kUseWrite, kUseAnything, kErrorSharingViolation},
        {kUseRead, kUseRead | kUseWrite, kUseDelete, kUseAnything, kErrorSharingViolation},
    };
    for (const auto& row : cases) {
        const auto first = system_.Open(archivePath_, row.firstUse, row.firstShared);
        EXPECT_EQ(OpenError(archivePath_, row.secondUse, row.secondShared), row.expected)
            << "row " << &row - cases;
    }
}

TEST_F(Files, AFileInUseByAnotherProcessStaysUntilThatIsKilled) {
    ChildProcess holder(kFileHolder, {ToUtf8(archivePath_)});
    ASSERT_EQ(holder.Receive(), "open");
    WriteBytes(temporary_, "new");
    EXPECT_EQ(OpenError(archivePath_, kUseRead, kUseAnything), kErrorSharingViolation);
    EXPECT_EQ(ErrorOf([&] { system_.Remove(archivePath_); }), kErrorSharingViolation);
    EXPECT_EQ(ErrorOf([&] { system_.Rename(temporaryPath_, archivePath_, nullptr); }),
              kErrorSharingViolation);

    holder.Kill();
    EXPECT_EQ(ReadBytes(archive_), "old content");
    system_.Remove(archivePath_);
    EXPECT_FALSE(system_.Exists(archivePath_));
}

TEST_F(Files, ATemporaryFileTakesThePlaceOfTheHeldOriginal) {
    auto original = system_.Open(archivePath_, kUseWrite, kUseNothing);
    auto file = CreateReplacement();
    ASSERT_TRUE(file);
    file->Write(kNew);
    file.reset();
    system_.Rename(temporaryPath_, archivePath_, std::move(original));
    system_.FlushFolder(Folder().wstring());
    EXPECT_EQ(ReadBytes(archive_), "new");
    EXPECT_THAT(FileNames(Folder()), ElementsAre("archive"));
}

TEST_F(Files, ATemporaryFileNeedsAFreeName) {
    WriteBytes(temporary_, "taken");
    EXPECT_EQ(ErrorOf([&] { CreateReplacement(); }), kErrorFileExists);
    EXPECT_EQ(ErrorOf([&] { CreateNew(temporaryPath_); }), kErrorFileExists);
    EXPECT_EQ(ReadBytes(temporary_), "taken");
}

TEST_F(Files, AFileWithSeveralHardLinksGetsNoReplacement) {
    fs::create_hard_link(archive_, Folder() / "twin");
    EXPECT_FALSE(CreateReplacement());
    EXPECT_THAT(FileNames(Folder()), ElementsAre("archive", "twin"));
}

TEST_F(Files, CreatesEveryMissingFolder) {
    system_.CreateFolders(PathOf(L"a/b/c"));
    system_.CreateFolders(PathOf(L"a/b"));
    EXPECT_TRUE(fs::is_directory(Folder() / "a/b/c"));
    EXPECT_THROW(system_.CreateFolders(archivePath_), FileError);
    EXPECT_EQ(ErrorOf([&] { system_.CreateFolders(PathOf(L"archive/a/b")); }), kErrorPathNotFound);
}

TEST_F(Files, APathHasOneFullSpelling) {
    EXPECT_EQ(system_.FullPath(PathOf(L"./missing/..//archive")), archivePath_);
    EXPECT_EQ(system_.FullPath(L"missing"), (fs::current_path() / "missing").wstring());
}

}  // namespace
}  // namespace ZURARADir::platform
