/*
 * Saves an archive when there is too little room, at a file size limit and on a full disk, and
 * checks that the old content survives. Each test hands ExpectOldContentToSurvive a function that
 * takes the room away, saves and gives the room back. The shared part builds the old file, demands
 * the failure and then saves once more with room. The table of ways runs each test over
 * replacement and over writing in place.
 */
#include <sched.h>
#include <sys/mount.h>

#include "tests/support/archives.h"
#include "tests/support/posix/file_size_limit.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;

/// Enough for the old content and for the shared registry, but not for the new content.
constexpr std::size_t kRoom = 256 * 1024;

CRVDataRecord Settings(const std::wstring& text) {
    Record<CRvArcConfigDataSet> settings(L"Settings");
    Must(settings->SetValueString(L"Setting", L"Value", text));
    return settings;
}

CRVDataRecord Links(const std::wstring& text) {
    Record<CRvArcLinkageListDataSet> links;
    Must(links->SetURI(L"Link", text));
    return links;
}

struct Way {
    const char* name;
    TYPE_RV_ARCHIVE kind;
    CRVDataRecord (*recordWith)(const std::wstring& text);
    // Gives the file a hard link; replacing the file by a rename would leave that link on the old
    // content.
    bool hasSecondName;
};

constexpr Way kWays[] = {
    {"Replacing", TYPE_RV_ARCHIVE_CONFIG_USER, Settings, false},
    {"InPlaceForItsSecondName", TYPE_RV_ARCHIVE_CONFIG_USER, Settings, true},
    {"InPlaceThroughTheKeptHandle", TYPE_RV_ARCHIVE_BACKUP_CONFIG, Links, false},
};

/// A file system over a folder, which no other process sees and which cannot outlast this one.
class SmallDisk {
public:
    // The order matters: the process first leaves the shared mount namespace, then makes its
    // mounts private so that the tmpfs does not spread to others, and only then mounts it. The
    // first failure skips the rest.
    explicit SmallDisk(fs::path folder)
        : folder_(std::move(folder)),
          mounted_(unshare(CLONE_NEWNS) == 0 &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=2m") == 0) {}
    ~SmallDisk() {
        if (mounted_) {
            umount2(folder_.c_str(), MNT_DETACH);
        }
    }

    bool IsMounted() const { return mounted_; }

private:
    fs::path folder_;
    bool mounted_;
};

class ShortWrite : public ArchiveTest, public testing::WithParamInterface<Way> {
protected:
    /// `saveWithoutRoom` makes room short, saves the archive, and gives the room back.
    void ExpectOldContentToSurvive(const auto& saveWithoutRoom) {
        const fs::path file = Folder() / "archive.xml";
        auto archive = manager.OpenToWrite(GetParam().kind, file.wstring());
        SaveRecord(archive, GetParam().recordWith(L"old"));
        if (GetParam().hasSecondName) {
            fs::create_hard_link(file, Folder() / "second.xml");
        }
        const std::string content = ReadBytes(file);
        const std::vector<std::string> names = FileNames(Folder());

        const auto store = DefaultStore(archive);
        // These 524,288 characters cannot fit into the 262,144 bytes of room.
        Must(store->SetObject(GetParam().recordWith(std::wstring(2 * kRoom, L'n'))));
        Must(archive->SetStore(*store));
        EXPECT_EQ(saveWithoutRoom(archive), ARC_E_FAILED);
        EXPECT_TRUE(ReadBytes(file) == content);
        EXPECT_EQ(FileNames(Folder()), names);

        // The archive still holds the new content after the failure, so the second save needs no
        // new change.
        EXPECT_EQ(archive.SaveArchive(), ARC_S_OK);
        Must(archive.CloseArchive());
        EXPECT_TRUE(manager.OpenToRead(file.wstring()));
        EXPECT_GT(fs::file_size(file), 2 * kRoom);
        // One name gives a count of 1 and two give 2, so a save must not cut the link.
        EXPECT_EQ(fs::hard_link_count(file), names.size());
    }
};

TEST_P(ShortWrite, AtAFileSizeLimitFailsAndKeepsTheOldContent) {
    ExpectOldContentToSurvive([](CRVArcArchiveWrapper& archive) {
        const FileSizeLimit limit(kRoom);
        return archive.SaveArchive();
    });
}

TEST_P(ShortWrite, OnAFullDiskFailsAndKeepsTheOldContent) {
    const SmallDisk disk(Folder());
    if (!disk.IsMounted()) {
        GTEST_SKIP() << "this process may not mount a file system";
    }
    ExpectOldContentToSurvive([&](CRVArcArchiveWrapper& archive) {
        const fs::path filler = Folder() / "filler";
        // With 1,800 KiB free, the filler takes 1,544 and leaves 256.
        WriteBytes(filler, std::string(fs::space(Folder()).available - kRoom, 'f'));
        const ARC_RESULT result = archive.SaveArchive();
        fs::remove(filler);
        return result;
    });
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ShortWrite, testing::ValuesIn(kWays),
                         [](const auto& way) { return way.param.name; });

}  // namespace
}  // namespace ZURARADir::test
