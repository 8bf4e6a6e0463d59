/*
 * Checks how saving treats modes, owners, ACLs, links and folders without write permission. The
 * inode number tells two ways of saving apart: it changes when a new file takes the old one's
 * place and stays when the old one is written in place. Where permission bits must bind, a test
 * run as root acts as another user, since root is not held back by them.
 */
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/xattr.h>

#include <tuple>

#include "tests/core/saving_fixture.h"
#include "tests/platform/posix/scoped_settings.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;
using platform::kSomebody;
using platform::kSomebodyElse;

constexpr char kAcl[] = "system.posix_acl_access";

class PosixSaving : public Saving {
protected:
    struct stat Status() const {
        struct stat status = {};
        EXPECT_EQ(stat(file_.c_str(), &status), 0);
        return status;
    }

    /// Mode, owner, group and ACL.
    auto Permissions() const {
        // getxattr gives -1 where there is no ACL, which becomes an empty string here. A buffer
        // that is too small gives -1 as well, so it must hold the whole list; the one set below
        // takes 4 + 5 * 8 = 44 bytes.
        std::string acl(256, '\0');
        acl.resize(std::max<ssize_t>(getxattr(file_.c_str(), kAcl, acl.data(), acl.size()), 0));
        return std::tuple(Status().st_mode, Status().st_uid, Status().st_gid, acl);
    }

    void ExpectReplacementsToKeepThePermissions() {
        const auto permissions = Permissions();
        const ino_t original = Status().st_ino;
        Must(Save(Open()));
        // Proves that the save replaced the file; otherwise the kept permissions would show
        // nothing.
        EXPECT_NE(Status().st_ino, original);
        EXPECT_EQ(Permissions(), permissions);
        Must(Create(ARC_CREATE_ALWAYS));
        EXPECT_EQ(Permissions(), permissions);
    }
};

TEST_F(PosixSaving, ModeOwnerAndGroupAreKept) {
    // Under this mask a new file asked for with 0666 gets 0600, so the 0664 below has to be
    // carried over from the original.
    const platform::WithUmask strict(077);
    Open();
    fs::permissions(file_, fs::perms{0664});
    if (geteuid() == 0) {
        ASSERT_EQ(chown(file_.c_str(), kSomebody, kSomebodyElse), 0);
    }
    ExpectReplacementsToKeepThePermissions();
}

TEST_F(PosixSaving, TheAclIsKept) {
    Open();
    // With a mask in the list, the group bits of the mode show the mask, so the mode reads 0640
    // although the owning group has no rights. Copying the mode alone would grant that group read
    // access.
    const struct {
        posix_acl_xattr_header header = {POSIX_ACL_XATTR_VERSION};
        posix_acl_xattr_entry entries[5] = {{ACL_USER_OBJ, ACL_READ | ACL_WRITE, 0},
                                            {ACL_GROUP_OBJ, 0, 0},
                                            {ACL_GROUP, ACL_READ, kSomebody},
                                            {ACL_MASK, ACL_READ, 0},
                                            {ACL_OTHER, 0, 0}};
    } acl;
    if (setxattr(file_.c_str(), kAcl, &acl, sizeof acl, 0) != 0) {
        GTEST_SKIP() << "this file system has no ACLs";
    }
    ExpectReplacementsToKeepThePermissions();
}

TEST_F(PosixSaving, ASymbolicLinkStaysALinkEvenWhileItDangles) {
    fs::create_directory(Folder() / "real");
    // The target does not exist yet, so the first Create must make it through the link.
    fs::create_symlink("real/target.xml", file_);
    Must(Create(ARC_OPEN_ALWAYS));
    Must(Create(ARC_CREATE_ALWAYS));
    Must(Save(Open()));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(VersionIn(PathOf(L"real/target.xml")), kNew);
    EXPECT_THAT(FileNames(Folder() / "real"), testing::ElementsAre("target.xml"));
}

TEST_F(PosixSaving, ALinkInPlaceOfTheTemporaryIsRemovedAndNotFollowed) {
    auto archive = Open();
    const fs::path victim = Folder().parent_path() / "victim";
    WriteBytes(victim, "untouched");
    // Relies on a save using the same temporary path as the one before.
    fs::create_symlink(victim, files_.Temporary());
    Must(Save(archive));
    ExpectOnlyTheNewContent();
    // This throws if the name is still taken, so the first save must have freed it.
    fs::create_hard_link(victim, files_.Temporary());
    Must(Save(archive));
    ExpectOnlyTheNewContent();
    EXPECT_EQ(ReadBytes(victim), "untouched");
}

TEST_F(PosixSaving, AFolderThatIsNotWritableIsNoObstacle) {
    auto archive = Open();
    const ino_t original = Status().st_ino;
    const uid_t user = geteuid() == 0 ? kSomebody : geteuid();
    ASSERT_EQ(chown(file_.c_str(), user, getegid()), 0);
    fs::permissions(Folder(), fs::perms{0555});
    {
        const platform::ActingAs owner(user);
        EXPECT_EQ(Save(archive), ARC_S_OK);
    }
    fs::permissions(Folder(), fs::perms{0755});
    // Nothing can be renamed into the folder, so the file must have been written in place.
    EXPECT_EQ(Status().st_ino, original);
    ExpectOnlyTheNewContent();
}

TEST_F(PosixSaving, CreatingAnewInAFolderThatIsNotWritableIsRefusedAndChangesNothing) {
    Must(Save(Open()));
    const std::string old = ReadBytes(file_);
    const uid_t user = geteuid() == 0 ? kSomebody : geteuid();
    ASSERT_EQ(chown(file_.c_str(), user, getegid()), 0);
    fs::permissions(Folder(), fs::perms{0555});
    {
        const platform::ActingAs owner(user);
        // A save in such a folder succeeds by writing in place; creating anew must fail with 5,
        // access denied, and keep the old bytes.
        EXPECT_EQ(Create(ARC_CREATE_ALWAYS), 5U);
    }
    fs::permissions(Folder(), fs::perms{0755});
    ExpectOnly(old);
}

TEST_F(PosixSaving, AnotherAccountSavesOnlyWhatItMayWriteAndDoesNotBecomeItsOwner) {
    SKIP_UNLESS_ROOT();
    auto archive = Open();
    const std::string old = ReadBytes(file_);
    // Anyone may rename within this folder, so only the file's own mode stands between the other
    // account and a replacement.
    fs::permissions(Folder(), fs::perms::all);
    fs::permissions(file_, fs::perms{0644});
    {
        const platform::ActingAs somebody(kSomebody);
        EXPECT_EQ(Save(archive), ARC_E_FAILED);
        EXPECT_EQ(Create(ARC_CREATE_ALWAYS), 5U);
    }
    ExpectOnly(old);

    fs::permissions(file_, fs::perms{0666});
    const auto permissions = Permissions();
    {
        const platform::ActingAs somebody(kSomebody);
        EXPECT_EQ(Save(archive), ARC_S_OK);
    }
    EXPECT_EQ(Permissions(), permissions);
    ExpectOnlyTheNewContent();
}

}  // namespace
}  // namespace ZURARADir::test
