#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/xattr.h>

#include <algorithm>

#include "platform/special_folders.h"
#include "platform/text.h"
#include "tests/platform/files_fixture.h"
#include "tests/platform/posix/scoped_settings.h"

namespace ZURARADir::platform {
namespace {

namespace fs = std::filesystem;
using namespace test;

constexpr char kAcl[] = "system.posix_acl_access";

struct stat StatusOf(const fs::path& path) {
    struct stat status = {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

mode_t ModeOf(const fs::path& path) {
    return StatusOf(path).st_mode & ALLPERMS;
}

std::string AttributeOf(const fs::path& path, const char* name) {
    std::string value(256, '\0');
    value.resize(std::max<ssize_t>(getxattr(path.c_str(), name, value.data(), value.size()), 0));
    return value;
}

bool LetRead(const fs::path& path, const char* acl, uid_t reader) {
    const struct {
        posix_acl_xattr_header header;
        posix_acl_xattr_entry entries[5];
    } value = {{POSIX_ACL_XATTR_VERSION},
               {{ACL_USER_OBJ, ACL_READ | ACL_WRITE, 0},
                {ACL_USER, ACL_READ, reader},
                {ACL_GROUP_OBJ, 0, 0},
                {ACL_MASK, ACL_READ, 0},
                {ACL_OTHER, 0, 0}}};
    return setxattr(path.c_str(), acl, &value, sizeof value, 0) == 0;
}

TEST_F(Files, AReplacementHasTheModeOwnerAndGroupOfItsOriginal) {
    const WithUmask strict(077);
    fs::permissions(archive_, fs::perms{0664});
    if (geteuid() == 0) {
        ASSERT_EQ(chown(archive_.c_str(), kSomebody, kSomebodyElse), 0);
    }
    ASSERT_TRUE(CreateReplacement());
    EXPECT_EQ(ModeOf(temporary_), 0664U);
    EXPECT_EQ(StatusOf(temporary_).st_uid, StatusOf(archive_).st_uid);
    EXPECT_EQ(StatusOf(temporary_).st_gid, StatusOf(archive_).st_gid);
}

TEST_F(Files, AReplacementHasTheAclOfItsOriginalAndNotOfItsFolder) {
    if (!LetRead(Folder(), "system.posix_acl_default", kSomebody) ||
        setxattr(archive_.c_str(), "user.note", "kept", 4, 0) != 0) {
        GTEST_SKIP() << "this file system has no ACLs or no extended attributes";
    }
    ASSERT_TRUE(CreateReplacement());
    EXPECT_EQ(AttributeOf(temporary_, kAcl), "");
    EXPECT_EQ(AttributeOf(temporary_, "user.note"), "kept");

    fs::remove(temporary_);
    ASSERT_TRUE(LetRead(archive_, kAcl, kSomebodyElse));
    ASSERT_TRUE(CreateReplacement());
    EXPECT_EQ(AttributeOf(temporary_, kAcl), AttributeOf(archive_, kAcl));
    EXPECT_EQ(ModeOf(temporary_), 0640U);
}

TEST_F(Files, NoReplacementIsMadeWhereFolderOrOwnerStandInTheWay) {
    SKIP_UNLESS_ROOT();
    fs::permissions(archive_, fs::perms{0666});
    for (const int folderMode : {0755, 0777}) {
        fs::permissions(Folder(), fs::perms(folderMode));
        const ActingAs somebody(kSomebody);
        EXPECT_FALSE(CreateReplacement());
        EXPECT_THAT(FileNames(Folder()), testing::ElementsAre("archive"));
    }
}

TEST_F(Files, NewFilesArePublicOnlyUnderTheCommonFolder) {
    const WithUmask none(0);
    const fs::path common = std::getenv("QORRVARC_COMMON_APPDATA");
    const fs::path user = common / "service-home";
    setenv("XDG_DATA_HOME", (user / "").c_str(), 1);
    EXPECT_EQ(GetSpecialFolder(SpecialFolder::CommonAppData), FromUtf8(common.native()));
    EXPECT_EQ(GetSpecialFolder(SpecialFolder::UserAppData), FromUtf8(user.native()));
    EXPECT_EQ(ModeOf(common), 0755U);
    EXPECT_EQ(ModeOf(user), 0700U);

    const std::pair<fs::path, bool> cases[] = {
        {common, true}, {common.native() + "-not", false}, {user, false}, {Folder(), false}};
    for (const auto& [top, isPublic] : cases) {
        system_.CreateFolders(FromUtf8((top / "a/b").native()));
        CreateNew(FromUtf8((top / "a/b/file").native()));
        EXPECT_EQ(ModeOf(top / "a"), isPublic ? 0755U : 0700U) << top;
        EXPECT_EQ(ModeOf(top / "a/b/file"), isPublic ? 0644U : 0600U) << top;
    }
}

TEST_F(Files, TheUsersFolderFallsBackToTheHomeAndMayBeUnobtainable) {
    setenv("XDG_DATA_HOME", "not/absolute", 1);
    setenv("HOME", Folder().c_str(), 1);
    EXPECT_EQ(GetSpecialFolder(SpecialFolder::UserAppData), PathOf(L".local/share"));
    setenv("XDG_DATA_HOME", archive_.c_str(), 1);
    EXPECT_FALSE(GetSpecialFolder(SpecialFolder::UserAppData));
}

}  // namespace
}  // namespace ZURARADir::platform
