/*
 * Checks that a registry whose backing file is cut short gives error codes, and that the identity
 * follows the user the thread acts as.
 */
#include "core/shared/shared_data.h"
#include "tests/core/registry_fixture.h"
#include "tests/platform/posix/scoped_settings.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;

TEST_F(Registry, ABackingFileThatHasShrunkGivesCodes) {
    auto archive = OpenToFollow();
    const fs::path backing = "/proc/self/fd/" + std::to_string(mapping_->Id());
    // The cuts fall inside the text, right behind the header of 64 bytes, inside the header and at
    // nothing. Touching a mapped page past the end of its file would raise SIGBUS.
    for (const std::size_t size : {kText + 100, kText, std::size_t{10}, std::size_t{0}}) {
        SCOPED_TRACE(size);
        fs::resize_file(backing, size);
        EXPECT_EQ(StoreOperation(archive), ARC_E_SYSTEM);
        EXPECT_EQ(archive.SaveArchive(), ARC_E_SYSTEM);

        CRvShDataSet record = {.arcId = L"id", .name = L"name"};
        EXPECT_EQ(CRvSharedData().UpdateArchiveRegistration(record, false), ARC_E_SYSTEM);
    }
    EXPECT_EQ(archive.CloseArchive(), ARC_E_SYSTEM);
}

TEST(Identity, FollowsAChangeOfTheThreadsUser) {
    SKIP_UNLESS_ROOT();
    const CRvArcConfigDataSet before;
    EXPECT_EQ(before.GetUserSid(), L"S-1-5-18");
    {
        const platform::ActingAs somebody(platform::kSomebody);
        const CRvArcConfigDataSet during;
        EXPECT_TRUE(during.GetUserSid().starts_with(before.GetMachineSid() + L'-'));
        // The earlier object is asked while the other user acts, so it must have kept the name
        // from its construction.
        EXPECT_NE(during.GetUserName(), before.GetUserName());
        EXPECT_EQ(during.GetMachineSid(), before.GetMachineSid());
    }
    const CRvArcConfigDataSet after;
    EXPECT_EQ(after.GetUserSid(), before.GetUserSid());
    EXPECT_EQ(after.GetUserName(), before.GetUserName());
}

}  // namespace
}  // namespace ZURARADir::test
