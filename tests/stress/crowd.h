#pragma once

#include <filesystem>
#include <vector>

#include "tests/support/child_process.h"

namespace ZURARADir::test {

/// What a process of the crowd does, once its role has given it an account.
int JoinCrowd(const Arguments& arguments);

/// Lets eight writers and four readers loose on an empty ledger, and expects every entry in it at
/// the end. Half of each open it anew every time, and half keep it open with the reload flag. They
/// take the roles in turn, and every role calls JoinCrowd.
void ExpectCrowdToLoseNothing(const std::filesystem::path& file, const std::vector<Role>& roles);

}  // namespace ZURARADir::test
