#include <array>
#include <thread>

#include "tests/platform/named_objects_fixture.h"

namespace ZURARADir::platform {
namespace {

using namespace test;

constexpr std::size_t kMappingSize = 0x18000;
constexpr int kThreads = 3;
constexpr int kIncrements = 200;

std::optional<int> ReadNumber(NamedMapping& mapping, std::size_t offset = 0) {
    int number = 0;
    const bool read = mapping.Read(offset, std::as_writable_bytes(std::span(&number, 1)));
    return read ? std::optional(number) : std::nullopt;
}

bool WriteNumber(NamedMapping& mapping, int number, std::size_t offset = 0) {
    return mapping.Write(offset, std::as_bytes(std::span(&number, 1)));
}

void AddUnderMutex(const std::wstring& name) {
    const auto mutex = NamedMutex::OpenOrCreate(name);
    const auto mapping = NamedMapping::Open(name + L"-memory");
    ASSERT_TRUE(mutex && mapping && mapping->Map(kMappingSize));
    std::array<std::jthread, kThreads> threads;
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (int i = 0; i < kIncrements; ++i) {
                ASSERT_TRUE(mutex->Lock());
                const int number = ReadNumber(*mapping).value_or(0);
                std::this_thread::yield();
                EXPECT_TRUE(WriteNumber(*mapping, number + 1));
                mutex->Unlock();
            }
        });
    }
}

const Role kAdder("adder", [](const Arguments& arguments) {
    AddUnderMutex(FromUtf8(arguments[0]));
    return 0;
});

const Role kPublisher("publisher", [](const Arguments& arguments) {
    const std::wstring name = FromUtf8(arguments[0]);
    const auto event = NamedEvent::OpenOrCreate(name + L"-event");
    const auto mapping = NamedMapping::Create(name, kMappingSize);
    const bool done = mapping->Map(kMappingSize) && WriteNumber(*mapping, 42) && event->Set();
    Say(done ? "published" : "failed");
    Hear();
    return 0;
});

TEST_F(NamedObjects, MutexIsRecursiveAcrossHandlesAndHoldsUntilTheLastUnlock) {
    const auto first = NamedMutex::OpenOrCreate(wideName_);
    auto second = NamedMutex::OpenOrCreate(wideName_);
    ASSERT_TRUE(first->Lock() && second->Lock());
    const auto waiter = StartHolder();
    EXPECT_EQ(StartHolder("-other")->Receive(), "locked");

    second->Unlock();
    second.reset();
    std::thread([&] { first->Unlock(); }).join();
    EXPECT_TRUE(waiter->StaysSilent());

    first->Unlock();
    EXPECT_EQ(waiter->Receive(), "locked");
}

TEST_F(NamedObjects, MutexIsFreedWhenItsProcessIsKilled) {
    const auto holder = StartHolder();
    ASSERT_EQ(holder->Receive(), "locked");
    const auto waiter = StartHolder();
    EXPECT_TRUE(waiter->StaysSilent());
    holder->Kill();
    EXPECT_EQ(waiter->Receive(), "locked");
}

TEST_F(NamedObjects, MutexIsFreedWhenItsThreadEnds) {
    const auto mutex = NamedMutex::OpenOrCreate(wideName_);
    std::thread([&] { EXPECT_TRUE(mutex->Lock() && mutex->Lock()); }).join();
    EXPECT_EQ(StartHolder()->Receive(), "locked");
}

TEST_F(NamedObjects, MutexIsFreedWhenAnotherThreadDestroysItsLastHandle) {
    auto mutex = NamedMutex::OpenOrCreate(wideName_);
    ASSERT_TRUE(mutex->Lock());
    std::thread([&] { mutex.reset(); }).join();
    EXPECT_EQ(StartHolder()->Receive(), "locked");
}

TEST_F(NamedObjects, ThreadsOfSeveralProcessesLoseNoUpdate) {
    const auto mapping = NamedMapping::Create(wideName_ + L"-memory", kMappingSize);
    ASSERT_TRUE(mapping && mapping->Map(kMappingSize));
    ChildProcess first(kAdder, {name_});
    ChildProcess second(kAdder, {name_});
    AddUnderMutex(wideName_);
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_EQ(ReadNumber(*mapping), 3 * kThreads * kIncrements);
}

TEST_F(NamedObjects, EventAndMappingLiveWhileHeldAndThenStartFresh) {
    EXPECT_FALSE(NamedMapping::Open(wideName_));
    ChildProcess publisher(kPublisher, {name_});
    ASSERT_EQ(publisher.Receive(), "published");
    auto event = NamedEvent::OpenOrCreate(wideName_ + L"-event");
    auto mapping = NamedMapping::Open(wideName_);
    publisher.Kill();

    EXPECT_FALSE(NamedMapping::Create(wideName_, kMappingSize));
    ASSERT_TRUE(event && mapping && mapping->Map(kMappingSize));
    EXPECT_EQ(ReadNumber(*mapping), 42);
    EXPECT_TRUE(NamedEvent::OpenOrCreate(wideName_ + L"-event")->IsSet());
    EXPECT_TRUE(event->IsSet());
    EXPECT_TRUE(event->Reset() && !event->IsSet() && event->Set());

    event.reset();
    mapping.reset();
    EXPECT_FALSE(NamedEvent::OpenOrCreate(wideName_ + L"-event")->IsSet());
    EXPECT_FALSE(NamedMapping::Open(wideName_));
    mapping = NamedMapping::Create(wideName_, kMappingSize);
    ASSERT_TRUE(mapping && mapping->Map(kMappingSize));
    EXPECT_EQ(ReadNumber(*mapping), 0);
}

TEST_F(NamedObjects, MappingIsAccessibleOnlyWithinTheMappedRange) {
    const auto mapping = NamedMapping::Create(wideName_, kMappingSize);
    EXPECT_FALSE(mapping->Map(2 * kMappingSize));
    EXPECT_FALSE(ReadNumber(*mapping));

    ASSERT_TRUE(mapping->Map(64));
    EXPECT_TRUE(WriteNumber(*mapping, 7, 60));
    EXPECT_EQ(ReadNumber(*mapping, 60), 7);
    for (const std::size_t offset : {std::size_t{61}, SIZE_MAX - 1}) {
        EXPECT_FALSE(ReadNumber(*mapping, offset));
        EXPECT_FALSE(WriteNumber(*mapping, 7, offset));
    }
    EXPECT_TRUE(mapping->Unmap());
    EXPECT_FALSE(ReadNumber(*mapping));
}

}  // namespace
}  // namespace ZURARADir::platform
