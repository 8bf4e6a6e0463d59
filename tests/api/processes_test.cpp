#include <list>

#include "tests/api/other_writer.h"

namespace ZURARADir::test {
namespace {

using Processes = ConfigArchiveTest;

TEST_F(Processes, ASecondWriterWaitsAndAReaderDoesNot) {
    OtherWriter first(path);
    ASSERT_TRUE(first.GetsIn());
    first.Save(1);
    OtherWriter second(path);
    EXPECT_TRUE(second.StaysSilent());

    // The one that waits holds up neither this file's readers and its writer, nor any other file.
    EXPECT_EQ(CountIn(Reader()), 1u);
    first.Save(2);
    EXPECT_TRUE(OtherWriter(PathOf(L"other.xml")).GetsIn());

    first.Close();
    EXPECT_TRUE(second.GetsIn());
}

TEST_F(Processes, EverySpellingOfAPathMeansTheSameLock) {
    std::filesystem::create_directory(Folder() / "sub");
    const InFolder current(Folder());
    for (const std::wstring& spelling : {std::wstring(L"settings.xml"), PathOf(L"./settings.xml"),
                                         PathOf(L"sub/../settings.xml")}) {
        auto archive = Writer();
        OtherWriter other(spelling);
        EXPECT_TRUE(other.StaysSilent()) << spelling;
        Must(archive.CloseArchive());
        EXPECT_TRUE(other.GetsIn());
    }
}

TEST_F(Processes, AFailedOpenKeepsNoLock) {
    ASSERT_EQ(manager.TryOpen(kConfig, path, ARC_ACCESS_READ_WRITE, ARC_OPEN_EXISTING),
              ARC_E_FILE_NOT_FOUND);
    EXPECT_TRUE(OtherWriter(path).GetsIn());
}

TEST_F(Processes, TheLockComesAndGoesWithWriteAccess) {
    SaveCount(1);
    const auto archive = Reader();
    auto sync = std::make_unique<CRVArcSyncObject>(archive);

    // Asking twice must not lock twice.
    Must(sync->ApplySettings(0, ARC_ACCESS_READ_WRITE, ARC_OPEN_EXISTING));
    Must(archive->SetOpAttribs(0, ARC_ACCESS_READ_WRITE, ARC_OPEN_EXISTING));
    OtherWriter other(path);
    EXPECT_TRUE(other.StaysSilent());
    sync.reset();
    EXPECT_TRUE(other.GetsIn());
    other.Save(2);
    other.Close();

    Must(archive->SetOpAttribs(ARC_FLAG_RELOAD_ON_CHANGE, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS));
    EXPECT_EQ(CountIn(archive), 2u);
    EXPECT_TRUE(OtherWriter(path).StaysSilent());
}

TEST_F(Processes, AHolderThatIsKilledFreesItsLock) {
    OtherWriter victim(path);
    ASSERT_TRUE(victim.GetsIn());
    victim.Save(1);
    OtherWriter heir(path);
    EXPECT_TRUE(heir.StaysSilent());
    victim.Kill();
    ASSERT_TRUE(heir.GetsIn());
    heir.Save(2);
    heir.Kill();
    EXPECT_EQ(CountIn(Writer()), 2u);
}

TEST_F(Processes, OnlyAReaderThatAsksForItSeesAnothersSave) {
    SaveCount(1);
    const auto following = Reader();
    const auto unaware = Reader();
    Must(following->SetOpAttribs(ARC_FLAG_RELOAD_ON_CHANGE, ARC_ACCESS_READ, ARC_OPEN_EXISTING));

    OtherWriter other(path);
    ASSERT_TRUE(other.GetsIn());
    for (const std::uint32_t count : {2, 3}) {
        other.Save(count);
        EXPECT_EQ(CountIn(following), count);
        EXPECT_EQ(CountIn(unaware), 1u);
    }

    // As long as nobody saves there is no reload, which would drop this change.
    const auto store = DefaultStore(following);
    Must(store->SetObject(Counter(4)));
    Must(following->SetStore(*store));
    other.Close();
    EXPECT_EQ(CountIn(following), 4u);
}

constexpr std::uint32_t kAdditions = 25;

const Role kAdder("adder", [](const Arguments& arguments) {
    Say("ready");
    Hear();
    for (std::uint32_t round = 0; round < kAdditions; ++round) {
        const Manager manager;
        auto archive = manager.OpenToWrite(TYPE_RV_ARCHIVE_UNKNOWN, PathIn(arguments));
        SaveRecord(archive, Counter(CountIn(archive) + 1));
        Must(archive.CloseArchive());
    }
    return 0;
});

TEST_F(Processes, WritersThatEachAddOneEndAtTheExactTotal) {
    constexpr std::uint32_t kAdders = 4;
    SaveCount(0);
    std::list<ChildProcess> adders;
    while (adders.size() < kAdders) {
        ASSERT_EQ(adders.emplace_back(kAdder, Arguments{ArgumentOf(path)}).Receive(), "ready");
    }
    for (ChildProcess& adder : adders) {
        adder.Send("go");
    }
    for (ChildProcess& adder : adders) {
        EXPECT_EQ(adder.Wait(), 0);
    }
    EXPECT_EQ(CountIn(Reader()), kAdders * kAdditions);
}

}  // namespace
}  // namespace ZURARADir::test
