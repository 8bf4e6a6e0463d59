#include "tests/api/other_writer.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;

using Links = ConfigArchiveTest;

TEST_F(Links, LeadToTheSameLockAndTheSameRegistryEntry) {
    fs::create_symlink("settings.xml", Folder() / "link.xml");
    fs::create_directory_symlink(".", Folder() / "here");
    std::uint32_t count = 0;
    for (const wchar_t* name : {L"link.xml", L"here/settings.xml"}) {
        SCOPED_TRACE(testing::Message() << name);
        const auto archive = Writer();
        OtherWriter other(PathOf(name));
        EXPECT_TRUE(other.StaysSilent());
        Must(archive->SetOpAttribs(ARC_FLAG_RELOAD_ON_CHANGE, ARC_ACCESS_READ, ARC_OPEN_EXISTING));
        ASSERT_TRUE(other.GetsIn());
        other.Save(++count);
        EXPECT_EQ(CountIn(archive), count);
    }
    EXPECT_TRUE(fs::is_symlink(Folder() / "link.xml"));
}

}  // namespace
}  // namespace ZURARADir::test
