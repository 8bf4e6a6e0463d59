/*
 * Lets a file size limit refuse a registry write, then checks that the old text stands and that a
 * later write succeeds.
 */
#include "core/shared/shared_data.h"
#include "tests/core/registry_fixture.h"
#include "tests/support/posix/file_size_limit.h"

namespace ZURARADir::test {
namespace {

TEST_F(Registry, AWriteThatTheFileSizeLimitRefusesLeavesTheOldText) {
    CRvSharedData registry;
    const std::string before = Text();
    // The name alone takes 16000 bytes in UTF-16, well over the limit of 8192.
    CRvShDataSet record = {.arcId = L"id", .name = std::wstring(8000, L'n')};

    ARC_RESULT result = ARC_S_OK;
    {
        // Room for the header, and not for the new text.
        const FileSizeLimit limit(8192);
        result = registry.UpdateArchiveRegistration(record, false);
    }
    EXPECT_EQ(result, ARC_E_SYSTEM);
    EXPECT_EQ(Text(), before);
    record.name = L"name";
    EXPECT_EQ(registry.UpdateArchiveRegistration(record, false), ARC_S_OK);
}

}  // namespace
}  // namespace ZURARADir::test
