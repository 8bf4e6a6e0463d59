#include <sys/resource.h>

#include "core/shared/shared_data.h"
#include "tests/core/registry_fixture.h"

namespace ZURARADir::test {
namespace {

TEST_F(Registry, AWriteThatTheFileSizeLimitRefusesLeavesTheOldText) {
    CRvSharedData registry;
    const std::string before = Text();
    CRvShDataSet record = {.arcId = L"id", .name = std::wstring(8000, L'n')};

    // Room for the header, and not for the new text.
    rlimit previous = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const rlimit limit = {8192, previous.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const ARC_RESULT result = registry.UpdateArchiveRegistration(record, false);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);

    EXPECT_EQ(result, ARC_E_SYSTEM);
    EXPECT_EQ(Text(), before);
    record.name = L"name";
    EXPECT_EQ(registry.UpdateArchiveRegistration(record, false), ARC_S_OK);
}

}  // namespace
}  // namespace ZURARADir::test
