#include <objbase.h>

#include "tests/core/registry_fixture.h"
#include "tests/support/child_process.h"

namespace ZURARADir::test {
namespace {

// A process of its own, because any thread can use COM while another is in the shared apartment.
const Role kLosesCom("loses-com", [](const Arguments& arguments) {
    const Manager manager;
    const std::wstring path = platform::FromUtf8(arguments[0]);
    auto archive = manager.OpenToWrite(TYPE_RV_ARCHIVE_CONFIG_USER, path);
    CoUninitialize();
    EXPECT_EQ(
        manager.TryOpen(TYPE_RV_ARCHIVE_CONFIG_USER, path, ARC_ACCESS_READ, ARC_OPEN_EXISTING),
        ARC_E_COM_ERROR);
    return static_cast<int>(archive.CloseArchive());
});

TEST_F(Registry, ClosingWithoutComSucceedsAndMarksTheRegistryStale) {
    EXPECT_EQ(ChildProcess(kLosesCom, {platform::ToUtf8(PathOf(L"archive.xml"))}).Wait(), 0);
    EXPECT_EQ(Field(kState), 2U);
    EXPECT_THAT(Text(), testing::HasSubstr(R"(ArcConnectCount="1")"));
}

}  // namespace
}  // namespace ZURARADir::test
