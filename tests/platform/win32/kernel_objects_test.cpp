#include <gtest/gtest.h>

#include <future>

#include "platform/named_objects.h"
#include "platform/win32/sync_objects.h"
#include "tests/platform/win32/security.h"

namespace ZURARADir::platform {
namespace {

std::wstring NameFor(const wchar_t* kind) {
    return L"_QORRvArcTest" + std::to_wstring(GetCurrentProcessId()) + kind;
}

void ExpectNullDacl(const UniqueHandle& object) {
    ASSERT_NE(object, nullptr);
    auto descriptor = test::SecurityOf(object.get());
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    ASSERT_TRUE(GetSecurityDescriptorDacl(descriptor.data(), &present, &dacl, &defaulted));
    EXPECT_TRUE(present);
    EXPECT_EQ(dacl, nullptr);
}

TEST(KernelObjects, HaveTheGivenNamesAndAreOpenToEveryAccount) {
    const std::wstring mutexName = L"Global\\" + NameFor(L"Mutex");
    const std::wstring eventName = L"Global\\" + NameFor(L"Event");
    const std::wstring mappingName = NameFor(L"Mapping");
    const auto mutex = NamedMutex::OpenOrCreate(mutexName);
    const auto event = NamedEvent::OpenOrCreate(eventName);
    const auto mapping = NamedMapping::Create(mappingName, 4096);

    ExpectNullDacl(UniqueHandle(OpenMutexW(READ_CONTROL, FALSE, mutexName.c_str())));
    ExpectNullDacl(UniqueHandle(OpenEventW(READ_CONTROL, FALSE, eventName.c_str())));
    ExpectNullDacl(UniqueHandle(OpenFileMappingW(READ_CONTROL, FALSE, mappingName.c_str())));
}

TEST(KernelObjects, AreNotMadeUnderANameThatIsTaken) {
    const std::wstring name = NameFor(L"Taken");
    const auto mapping = NamedMapping::Create(name, 4096);
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(NamedMapping::Create(name, 4096), nullptr);
    EXPECT_EQ(NamedMutex::OpenOrCreate(name), nullptr);
    EXPECT_EQ(NamedEvent::OpenOrCreate(name), nullptr);
    EXPECT_THROW(CNXMutex(false, name.c_str()), std::uint32_t);
    EXPECT_THROW(CNXEvent(false, false, name.c_str()), std::uint32_t);
}

TEST(KernelObjects, AMappingWithoutMemoryBehindItIsNotMapped) {
    const std::wstring name = NameFor(L"Reserved");
    const UniqueHandle hostile(CreateFileMappingW(
        INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_RESERVE, 0, 65536, name.c_str()));
    const auto mapping = NamedMapping::Open(name);
    ASSERT_NE(mapping, nullptr);
    EXPECT_FALSE(mapping->Map(65536));
}

TEST(SyncWrappers, AnEventResetsItselfUnlessItIsManual) {
    CNXEvent automatic(true, false);
    EXPECT_TRUE(automatic.Lock(0));
    EXPECT_FALSE(automatic.Lock(0));

    CNXEvent manual(false, true);
    EXPECT_FALSE(manual.Lock(0));
    EXPECT_TRUE(manual.Set() && manual.Wait() && manual.Unlock() && manual.Lock(0));
    EXPECT_TRUE(manual.Reset());
    EXPECT_FALSE(manual.Lock(0));
}

TEST(SyncWrappers, AScopedLockKeepsOtherThreadsOutUntilItsEnd) {
    CNXMutex mutex;
    const auto isFree = [&] {
        return std::async(std::launch::async, [&] { return CNXScopedLock(mutex).Lock(0); }).get();
    };
    {
        CNXScopedLock lock(mutex, true);
        EXPECT_FALSE(isFree());
        EXPECT_TRUE(lock.Lock());
    }
    EXPECT_TRUE(isFree());
    EXPECT_FALSE(mutex.Unlock());
}

}  // namespace
}  // namespace ZURARADir::platform
