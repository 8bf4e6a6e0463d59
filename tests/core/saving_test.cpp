#include <algorithm>

#include "core/shared/shared_data.h"
#include "tests/core/saving_fixture.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// The steps that decide what the disk holds after a power cut.
std::vector<std::string> Writes(std::vector<std::string> steps) {
    constexpr std::string_view kWrites[] = {"Reserve", "Write",  "Truncate",
                                            "Flush",   "Rename", "FlushFolder"};
    std::erase_if(steps, [&](auto& step) { return std::ranges::count(kWrites, step) == 0; });
    return steps;
}

TEST_F(Saving, TheContentIsOnTheDiskBeforeItGetsTheArchivesName) {
    auto archive = Open();
    EXPECT_THAT(Writes(files_.TakeSteps()), ElementsAre("Write", "Flush", "Rename", "FlushFolder"));
    Must(Save(archive));
    EXPECT_THAT(Writes(files_.TakeSteps()), ElementsAre("Write", "Flush", "Rename", "FlushFolder"));
    ExpectOnlyTheNewContent();
}

TEST_F(Saving, AFailureOfAnyStepLeavesTheOldFileAndTheChangeToBeSavedAgain) {
    auto archive = Open();
    const std::string old = ReadBytes(file_);
    for (const char* step :
         {"FinalPath", "Exists", "Open", "CreateTemporary", "Write", "Flush", "Rename"}) {
        SCOPED_TRACE(step);
        files_.FailOnce(step);
        EXPECT_EQ(Save(archive), ARC_E_FAILED);
        ExpectOnly(old);
        files_.FailOnce(step, platform::kErrorSharingViolation);
        EXPECT_EQ(archive.SaveArchive(), ARC_E_FILE_IO);
        ExpectOnly(old);
    }
    Must(archive.SaveArchive());
    ExpectOnlyTheNewContent();
}

TEST_F(Saving, AFolderThatCannotBeFlushedIsReportedWithTheNewContentInPlace) {
    auto archive = Open();
    files_.FailOnce("FlushFolder");
    EXPECT_EQ(Save(archive), ARC_E_FAILED);
    ExpectOnlyTheNewContent();
}

TEST_F(Saving, ACreationThatFailsLeavesNoFile) {
    for (const char* step : {"FullPath", "Exists", "CreateFolders", "FinalPath", "CreateTemporary",
                             "Write", "Flush", "Rename"}) {
        for (const std::uint32_t disposition :
             {ARC_CREATE_NEW, ARC_CREATE_ALWAYS, ARC_OPEN_ALWAYS}) {
            files_.FailOnce(step);
            EXPECT_EQ(Create(disposition), ARC_E_FAILED) << step;
            EXPECT_THAT(FileNames(Folder()), IsEmpty()) << step;
        }
    }
    files_.FailOnce("CreateFolders", platform::kErrorPathNotFound);
    EXPECT_EQ(Create(ARC_CREATE_NEW), ARC_E_PATH_NOT_FOUND);
    EXPECT_EQ(Create(ARC_CREATE_NEW), ARC_S_OK);
}

TEST_F(Saving, CreatingAnewKeepsTheOldFileUntilTheNewOneIsWhole) {
    Must(Save(Open()));
    const std::string old = ReadBytes(file_);
    for (const char* step :
         {"Exists", "FinalPath", "CreateTemporary", "Write", "Flush", "Rename"}) {
        SCOPED_TRACE(step);
        files_.FailOnce(step);
        EXPECT_EQ(Create(ARC_CREATE_ALWAYS), ARC_E_FAILED);
        ExpectOnly(old);
    }
    Must(Create(ARC_CREATE_ALWAYS));
    EXPECT_EQ(VersionIn(path_), L"2.0.0.0");
}

TEST_F(Saving, AFileThatCannotBeReadIsNeverTakenForAMissingOne) {
    Must(Save(Open()));
    const std::string old = ReadBytes(file_);
    for (const char* step : {"Exists", "Open", "Size", "Read"}) {
        SCOPED_TRACE(step);
        files_.FailOnce(step, platform::kErrorGeneralFailure);
        EXPECT_EQ(Create(ARC_OPEN_ALWAYS), ARC_E_FAILED);
        ExpectOnly(old);
    }
    WriteBytes(file_, "");
    EXPECT_EQ(Create(ARC_OPEN_ALWAYS), ARC_E_UNEXPECTED);
    ExpectOnly("");
}

TEST_F(Saving, WritingInPlaceReservesFirstAndPutsTheOldBytesBack) {
    files_.RefuseReplacements();
    for (const TYPE_RV_ARCHIVE type : {kReplaced, kKeptOpen}) {
        fs::remove(file_);
        auto archive = Open(type);
        const std::string old = ReadBytes(file_);
        for (const char* step : {"Size", "Read", "Reserve", "Write", "Truncate", "Flush"}) {
            for (const wchar_t* longerOrShorter : {kNew, L"2.0"}) {
                SCOPED_TRACE(testing::Message() << type << ' ' << step << ' ' << longerOrShorter);
                files_.FailOnce(step);
                EXPECT_EQ(Save(archive, longerOrShorter), ARC_E_FAILED);
                ExpectOnly(old);
            }
        }
        files_.TakeSteps();
        Must(archive.SaveArchive());
        EXPECT_THAT(Writes(files_.TakeSteps()),
                    ElementsAre("Reserve", "Write", "Truncate", "Flush"));
        ExpectOnly(Replaced(old, ">2.0.0.0<", ">2.0<"));
    }
}

TEST_F(Saving, ALeftoverTemporaryNeitherBlocksNorOutlivesTheNextWrite) {
    for (const TYPE_RV_ARCHIVE type : {kReplaced, kKeptOpen}) {
        SCOPED_TRACE(type);
        Open();
        fs::remove(file_);
        WriteBytes(files_.Temporary(), "half");
        auto archive = Open(type);
        EXPECT_THAT(FileNames(Folder()), ElementsAre("archive.xml"));

        WriteBytes(files_.Temporary(), std::string(10000, 'x'));
        Must(Save(archive));
        Must(archive.CloseArchive());
        ExpectOnlyTheNewContent();
    }
}

TEST_F(Saving, ALeftoverThatCannotBeRemovedDoesNotBlockTheSave) {
    auto archive = Open();
    WriteBytes(files_.Temporary(), "half");
    files_.FailOnce("Remove", platform::kErrorAccessDenied);
    Must(Save(archive));
    EXPECT_EQ(VersionIn(path_), kNew);
    EXPECT_EQ(ReadBytes(files_.Temporary()), "half");
}

TEST_F(Saving, ALeftoverThatCannotBeRemovedFailsACreationBeforeItDeletesAnything) {
    Must(Save(Open()));
    const std::string old = ReadBytes(file_);
    WriteBytes(files_.Temporary(), "half");
    for (const bool replaceable : {true, false}) {
        SCOPED_TRACE(replaceable);
        if (!replaceable) {
            files_.RefuseReplacements();
        }
        files_.FailOnce("Remove", platform::kErrorAccessDenied);
        EXPECT_EQ(Create(ARC_CREATE_ALWAYS), ARC_E_FAILED);
        EXPECT_EQ(ReadBytes(file_), old);
        EXPECT_EQ(ReadBytes(files_.Temporary()), "half");
    }
}

TEST_F(Saving, AFileInUseStaysAsItIs) {
    auto archive = Open();
    const std::string old = ReadBytes(file_);
    const auto user =
        platform::FileSystem::System().Open(path_, platform::kUseRead, platform::kUseRead);
    EXPECT_EQ(Save(archive), ARC_E_FILE_IO);
    EXPECT_EQ(Create(ARC_CREATE_ALWAYS), 32U);
    ExpectOnly(old);
}

TEST_F(Saving, AReadOnlyFileStaysAsItIs) {
    auto archive = Open();
    const std::string old = ReadBytes(file_);
    fs::permissions(file_, fs::perms{0444});
    EXPECT_EQ(Save(archive), ARC_E_FAILED);
    EXPECT_EQ(Create(ARC_CREATE_ALWAYS), 5U);
    ExpectOnly(old);
    fs::permissions(file_, fs::perms{0644});
}

TEST_F(Saving, EveryHardLinkSeesTheSave) {
    auto archive = Open();
    fs::create_hard_link(file_, Folder() / "other.xml");
    Must(Save(archive));
    EXPECT_EQ(VersionIn(PathOf(L"other.xml")), kNew);
    EXPECT_EQ(VersionIn(path_), kNew);
}

TEST_F(Saving, CreatingAnewLeavesAnotherHardLinkItsContent) {
    Must(Save(Open()));
    const fs::path other = Folder() / "other.xml";
    fs::create_hard_link(file_, other);
    const std::string old = ReadBytes(other);
    Must(Create(ARC_CREATE_ALWAYS));
    EXPECT_EQ(ReadBytes(other), old);
    EXPECT_EQ(VersionIn(path_), L"2.0.0.0");
    EXPECT_EQ(fs::hard_link_count(file_), 1U);
}

TEST_F(Saving, CreatingAnewWhereNoFileCanTakeTheOldOnesPlaceDeletesItFirst) {
    Must(Save(Open()));
    const std::string old = ReadBytes(file_);
    files_.RefuseReplacements();
    for (const platform::Win32Error refusal :
         {platform::kErrorAccessDenied, platform::kErrorSharingViolation}) {
        // The first removal is that of a temporary file that a killed save might have left.
        files_.FailOnce("Remove", refusal, 1);
        EXPECT_EQ(Create(ARC_CREATE_ALWAYS), refusal);
        ExpectOnly(old);
    }
    files_.TakeSteps();
    Must(Create(ARC_CREATE_ALWAYS));
    EXPECT_THAT(Writes(files_.TakeSteps()), ElementsAre("Write", "Flush", "Rename", "FlushFolder"));
    EXPECT_EQ(VersionIn(path_), L"2.0.0.0");
}

TEST_F(Saving, AFileThatHasVanishedIsWrittenAgain) {
    auto archive = Open();
    fs::remove(file_);
    Must(Save(archive));
    ExpectOnlyTheNewContent();
}

TEST_F(Saving, NamespacesOfAForeignDocumentElementLeaveTheFileReadable) {
    WriteBytes(file_,
               "<a:Other xmlns:a='urn:a' xmlns='urn:b' xmlns:xsi='urn:c' a:note='kept'>"
               "<Control xmlns=''><Version>2.0</Version><ArchiveId>9</ArchiveId>"
               "<ArcThumbId>id</ArcThumbId></Control><Unknown xsi:x='1'/></a:Other>");
    Must(Save(Open()));
    ExpectOnlyTheNewContent();
    EXPECT_THAT(ReadBytes(file_), testing::HasSubstr(R"(a:note="kept")"));
}

TEST_F(Saving, ReopeningTheKeptHandleNeverTruncatesOrCreates) {
    auto archive = manager.Open(kKeptOpen, path_, ARC_ACCESS_READ_WRITE, ARC_CREATE_ALWAYS);
    Must(Save(archive));
    const std::string saved = ReadBytes(file_);
    Must(
        archive->SetOpAttribs(ARC_FLAG_RELOAD_ON_CHANGE, ARC_ACCESS_READ_WRITE, ARC_CREATE_ALWAYS));
    const auto failAReload = [&] {
        CRvShDataSet anotherSave = {.arcId = L"other", .name = path_};
        Must(CRvSharedData().CommitArchiveRevision(anotherSave));
        files_.FailOnce("Read");
        EXPECT_EQ(CRVArcStoreIterator(archive).GetAllStores(), ARC_E_FAILED);
    };

    failAReload();
    DefaultStore(archive);
    EXPECT_EQ(archive->GetVersion(), kNew);
    ExpectOnly(saved);

    failAReload();
    fs::remove(file_);
    EXPECT_EQ(CRVArcStoreIterator(archive).GetAllStores(), ARC_E_FAILED);
    EXPECT_THAT(FileNames(Folder()), IsEmpty());
}

}  // namespace
}  // namespace ZURARADir::test
