/*
 * Runs the crowd with one role for every process, on a ledger file that is opened for writing
 * beforehand.
 */
#include "tests/stress/crowd.h"

#include "tests/stress/ledger.h"

namespace ZURARADir::test {
namespace {

const Role kMember("crowd-member", JoinCrowd);

using Crowd = ArchiveTest;

TEST_F(Crowd, LosesNoUpdateAndSeesNoTornFile) {
    manager.OpenToWrite(kLedgerKind, PathOf(L"ledger.xml"));
    ExpectCrowdToLoseNothing(Folder() / "ledger.xml", {kMember});
}

}  // namespace
}  // namespace ZURARADir::test
