#include <algorithm>

#include "tests/core/failing_files.h"
#include "tests/core/registry_fixture.h"

namespace ZURARADir::test {
namespace {

class ChangeCheck : public Registry {
protected:
    /// Whether the archive reads its file ahead of a store operation, which must give this result.
    bool Reloads(CRVArchive* archive, ARC_RESULT result = ARC_S_OK) {
        files_.TakeSteps();
        EXPECT_EQ(StoreOperation(archive), result);
        return std::ranges::count(files_.TakeSteps(), "Read") != 0;
    }

    void Edit(std::string_view from, std::string_view to) { SetText(Replaced(Text(), from, to)); }

    FailingFiles files_;
};

TEST_F(ChangeCheck, AnotherArchivesSaveIsReadOnceAndItsOwnNever) {
    auto follower = OpenToFollow();
    auto other = Open();
    EXPECT_FALSE(Reloads(follower));
    Must(follower.SaveArchive());
    EXPECT_FALSE(Reloads(follower));
    EXPECT_FALSE(Reloads(other));

    other->SetVersion(L"2.0.0.7");
    Must(other.SaveArchive());
    EXPECT_TRUE(Reloads(follower));
    EXPECT_EQ(follower->GetVersion(), L"2.0.0.7");
    EXPECT_FALSE(Reloads(follower));
}

TEST_F(ChangeCheck, ARegistryThatWentBackwardsIsNeverTrustedAgain) {
    const std::pair<const char*, const char*> counters[] = {{"<Revision>1<", "<Revision>3<"},
                                                            {R"(Flags="0")", R"(Flags="1")"}};
    for (const auto& [low, high] : counters) {
        SCOPED_TRACE(low);
        const auto archive = OpenToFollow();
        Edit(low, high);
        EXPECT_TRUE(Reloads(archive));
        EXPECT_FALSE(Reloads(archive));
        Edit(high, low);
        EXPECT_TRUE(Reloads(archive));
        EXPECT_TRUE(Reloads(archive));
    }
}

TEST_F(ChangeCheck, AnArchiveWhoseEntryIsGoneReloadsAndFailsUntilThereIsOneAgain) {
    const std::string withoutEntries = Text();
    auto archive = OpenToFollow();
    SetText(Replaced(withoutEntries, R"(Flags="0")", R"(Flags="1")"));
    EXPECT_TRUE(Reloads(archive, ARC_E_SYSTEM));
    EXPECT_TRUE(Reloads(archive, ARC_E_SYSTEM));
    EXPECT_EQ(archive.SaveArchive(), ARC_E_NOT_FOUND);

    const auto newcomer = Open();
    EXPECT_TRUE(Reloads(archive));
    EXPECT_FALSE(Reloads(archive));
}

TEST_F(ChangeCheck, AChangeThatCouldNotBeReadIsNotForgotten) {
    const auto archive = OpenToFollow();
    Must(Open().SaveArchive());
    files_.FailOnce("Open", platform::kErrorSharingViolation);
    EXPECT_FALSE(Reloads(archive, ARC_E_FILE_IO));
    EXPECT_TRUE(Reloads(archive));
}

}  // namespace
}  // namespace ZURARADir::test
