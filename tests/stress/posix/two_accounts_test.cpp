#include <grp.h>
#include <sys/prctl.h>

#include "tests/platform/posix/scoped_settings.h"
#include "tests/stress/crowd.h"
#include "tests/stress/ledger.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;
using platform::kSomebody;
using platform::kSomebodyElse;

template <uid_t kAccount>
int JoinCrowdAs(const Arguments& arguments) {
    // LeakSanitizer cannot inspect a process that is not dumpable, as it is after setuid.
    const bool changed = setgroups(0, nullptr) == 0 && setgid(kAccount) == 0 &&
                         setuid(kAccount) == 0 && prctl(PR_SET_DUMPABLE, 1) == 0;
    return changed ? JoinCrowd(arguments) : EXIT_FAILURE;
}

const Role kOwner("crowd-owner", JoinCrowdAs<kSomebody>);
const Role kGuest("crowd-guest", JoinCrowdAs<kSomebodyElse>);

using TwoAccounts = ArchiveTest;

// The owner's saves replace the file. The guest cannot give a file away, and so writes in place.
TEST_F(TwoAccounts, LoseNoUpdateAndSeeNoTornFile) {
    SKIP_UNLESS_ROOT();
    const fs::path file = Folder() / "ledger.xml";
    manager.OpenToWrite(kLedgerKind, file.wstring());
    ASSERT_EQ(chown(file.c_str(), kSomebody, kSomebody), 0);
    fs::permissions(file, fs::perms{0666});
    fs::permissions(Folder(), fs::perms::all);

    ExpectCrowdToLoseNothing(file, {kOwner, kGuest});

    struct stat status = {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kSomebody);
}

}  // namespace
}  // namespace ZURARADir::test
