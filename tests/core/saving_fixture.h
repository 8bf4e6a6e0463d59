#pragma once

#include "platform/text.h"
#include "tests/core/failing_files.h"
#include "tests/support/archives.h"

namespace ZURARADir::test {

/// For tests on one archive file. Its version stands for its content, because every kind has one.
class Saving : public ArchiveTest {
protected:
    static constexpr TYPE_RV_ARCHIVE kReplaced = TYPE_RV_ARCHIVE_CONFIG_USER;
    static constexpr TYPE_RV_ARCHIVE kKeptOpen = TYPE_RV_ARCHIVE_BACKUP_CONFIG;
    static constexpr wchar_t kNew[] = L"2.0.0.1234";

    CRVArcArchiveWrapper Open(TYPE_RV_ARCHIVE type = kReplaced) const {
        return manager.OpenToWrite(type, path_);
    }

    ARC_RESULT Create(std::uint32_t disposition) const {
        return manager.TryOpen(kReplaced, path_, ARC_ACCESS_READ_WRITE, disposition);
    }

    static ARC_RESULT Save(CRVArcArchiveWrapper& archive, const wchar_t* version = kNew) {
        archive->SetVersion(version);
        return archive.SaveArchive();
    }

    static ARC_RESULT Save(CRVArcArchiveWrapper&& archive) { return Save(archive); }

    std::wstring VersionIn(const std::wstring& path) const {
        return manager.OpenToRead(path)->GetVersion();
    }

    /// The file holds exactly this, and nothing lies beside it.
    void ExpectOnly(const std::string& content) const {
        EXPECT_EQ(ReadBytes(file_), content);
        EXPECT_THAT(FileNames(Folder()), testing::ElementsAre("archive.xml"));
    }

    void ExpectOnlyTheNewContent() const {
        EXPECT_EQ(VersionIn(path_), kNew);
        EXPECT_THAT(FileNames(Folder()), testing::ElementsAre("archive.xml"));
    }

    FailingFiles files_;
    const std::filesystem::path file_ = Folder() / "archive.xml";
    const std::wstring path_ = PathOf(L"archive.xml");
};

}  // namespace ZURARADir::test
