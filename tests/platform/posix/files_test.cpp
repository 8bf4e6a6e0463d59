#include <fcntl.h>
#include <sys/resource.h>

#include "platform/text.h"
#include "tests/platform/files_fixture.h"
#include "tests/platform/posix/scoped_settings.h"
#include "tests/support/child_process.h"

namespace ZURARADir::platform {
namespace {

namespace fs = std::filesystem;
using namespace test;

const Role kLimitedWriter("limited-writer", [](const Arguments& arguments) {
    const rlimit limit = {4096, 4096};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto file = FileSystem::System().Open(FromUtf8(arguments[0]), kUseWrite, kUseNothing);
    EXPECT_EQ(ErrorOf([&] { file->Write(Bytes(4097)); }), kErrorDiskFull);
    EXPECT_EQ(ErrorOf([&] { file->Reserve(4097); }), kErrorDiskFull);
    EXPECT_EQ(ErrorOf([&] { file->Truncate(4097); }), kErrorDiskFull);
    return 0;
});

TEST_F(Files, GoingBeyondTheSizeLimitIsAnErrorAndNoSignal) {
    EXPECT_EQ(ChildProcess(kLimitedWriter, {archive_}).Wait(), 0);
    EXPECT_EQ(ReadBytes(archive_), "old content");
}

TEST_F(Files, AFifoOrADeviceIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo(temporary_.c_str(), 0666), 0);
    EXPECT_EQ(OpenError(temporaryPath_, kUseRead), kErrorAccessDenied);
    EXPECT_EQ(OpenError(L"/dev/null", kUseWrite), kErrorAccessDenied);
}

TEST_F(Files, AnotherProgramsReadLockIsNoShareMode) {
    const int reader = open(archive_.c_str(), O_RDONLY | O_CLOEXEC);
    struct flock wholeFile = {};
    wholeFile.l_type = F_RDLCK;
    ASSERT_EQ(fcntl(reader, F_OFD_SETLK, &wholeFile), 0);
    EXPECT_EQ(OpenError(archivePath_, kUseRead), kErrorSuccess);
    close(reader);
}

TEST_F(Files, ALinkAtTheTemporaryNameIsNeverFollowed) {
    fs::create_symlink("missing", temporary_);
    EXPECT_EQ(ErrorOf([&] { CreateReplacement(); }), kErrorFileExists);
    EXPECT_EQ(ErrorOf([&] { CreateNew(temporaryPath_); }), kErrorFileExists);
    system_.Remove(temporaryPath_);
    fs::create_symlink("archive", temporary_);
    system_.Remove(temporaryPath_);
    EXPECT_THAT(FileNames(Folder()), testing::ElementsAre("archive"));
}

TEST_F(Files, FullPathResolvesLinksAsTheKernelWould) {
    fs::create_directories(Folder() / "a/b");
    fs::create_symlink("a/b/", Folder() / "relative");
    fs::create_symlink(Folder() / "relative/missing", Folder() / "dangling");
    fs::create_symlink("loop", Folder() / "loop");
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"relative/missing/below", L"a/b/missing/below"},
        {L"relative/../name", L"a/name"},
        {L"dangling", L"a/b/missing"},
        {L"missing/../relative/", L"a/b"},
        {L"\xDCC3\xDCA4", L"\u00E4"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(system_.FullPath(PathOf(path)), PathOf(expected));
    }
    EXPECT_THROW(system_.FullPath(PathOf(L"loop")), FileError);
    EXPECT_THROW(system_.FullPath(L""), FileError);
}

TEST_F(Files, FullPathRefusesALinkPlantedInAFolderOpenToAll) {
    SKIP_UNLESS_ROOT();
    fs::create_symlink("archive", temporary_);
    fs::permissions(Folder(), fs::perms::all | fs::perms::sticky_bit);
    EXPECT_EQ(system_.FullPath(temporaryPath_), archivePath_);
    ASSERT_EQ(lchown(temporary_.c_str(), kSomebody, kSomebody), 0);
    EXPECT_EQ(ErrorOf([&] { system_.FullPath(temporaryPath_); }), kErrorAccessDenied);
}

TEST_F(Files, NamesAreUtf8OrRawBytes) {
    CreateNew(PathOf(L"\U0001F511\xDCFF"));
    for (const wchar_t unit : {0x0, 0xD800, 0xDC2F, 0x110000}) {
        EXPECT_THROW(CreateNew(PathOf(L"bad") + unit), FileError) << int{unit};
    }
    EXPECT_THAT(FileNames(Folder()), testing::ElementsAre("archive", "\xF0\x9F\x94\x91\xFF"));
}

}  // namespace
}  // namespace ZURARADir::platform
