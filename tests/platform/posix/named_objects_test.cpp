#include <pthread.h>

#include <array>
#include <csignal>
#include <future>
#include <thread>

#include "tests/platform/named_objects_fixture.h"
#include "tests/platform/posix/scoped_settings.h"

namespace ZURARADir::platform {
namespace {

namespace fs = std::filesystem;
using namespace test;

fs::path RuntimeFolder() {
    return std::getenv("QORRVARC_RUNTIME_DIR");
}

/// Forks while it owns the mutex. The child tries to unlock it, and lives until the test ends.
const Role kForker("forker", [](const Arguments& arguments) {
    const auto mutex = NamedMutex::OpenOrCreate(FromUtf8(arguments[0]));
    EXPECT_TRUE(mutex->Lock());
    if (fork() == 0) {
        mutex->Unlock();
        Say("forked");
        Hear();
        _exit(0);
    }
    return pause();
});

/// Owns the mutex when it exits, and goes on using it in a static destructor.
const Role kLateUser("late-user", [](const Arguments& arguments) {
    static struct Late {
        ~Late() {
            Say("exiting");
            Hear();
            mutex->Unlock();
            mutex = NamedMutex::OpenOrCreate(L"another");
            Say(mutex->Lock() ? "locked" : "failed");
        }
        std::unique_ptr<NamedMutex> mutex;
    } late;
    late.mutex = NamedMutex::OpenOrCreate(FromUtf8(arguments[0]));
    return late.mutex->Lock() ? 0 : 1;
});

TEST_F(NamedObjects, AForkedChildNeitherFreesNorKeepsItsParentsMutex) {
    ChildProcess parent(kForker, {name_});
    ASSERT_EQ(parent.Receive(), "forked");
    const auto waiter = StartHolder();
    EXPECT_TRUE(waiter->StaysSilent());
    parent.Kill();
    EXPECT_EQ(waiter->Receive(), "locked");
}

TEST_F(NamedObjects, MutexStillWorksInStaticDestructors) {
    ChildProcess late(kLateUser, {name_});
    ASSERT_EQ(late.Receive(), "exiting");
    const auto waiter = StartHolder();
    EXPECT_TRUE(waiter->StaysSilent());
    late.Send("go on");
    EXPECT_EQ(waiter->Receive(), "locked");
    EXPECT_EQ(late.Receive(), "locked");
    EXPECT_EQ(late.Wait(), 0);
}

TEST_F(NamedObjects, ASignalDoesNotEndTheWaitForAMutex) {
    struct sigaction interrupting = {};
    interrupting.sa_handler = [](int) {};
    ASSERT_EQ(sigaction(SIGUSR1, &interrupting, nullptr), 0);
    const auto mutex = NamedMutex::OpenOrCreate(wideName_);
    ASSERT_TRUE(mutex->Lock());

    std::packaged_task<bool()> lock([&] { return mutex->Lock(); });
    std::future<bool> locked = lock.get_future();
    std::jthread waiter(std::move(lock));
    for (int i = 0; i < 10; ++i) {
        pthread_kill(waiter.native_handle(), SIGUSR1);
        EXPECT_EQ(locked.wait_for(std::chrono::milliseconds(10)), std::future_status::timeout);
    }
    mutex->Unlock();
    EXPECT_TRUE(locked.get());
}

TEST_F(NamedObjects, OtherAccountsReachThemWhateverTheUmask) {
    SKIP_UNLESS_ROOT();
    const WithUmask strict(077);
    std::unique_ptr<NamedEvent> event;
    {
        const ActingAs somebody(kSomebody);
        ASSERT_TRUE(NamedMutex::OpenOrCreate(wideName_) && NamedMapping::Create(wideName_, 16));
        event = NamedEvent::OpenOrCreate(wideName_);
    }
    const ActingAs somebodyElse(kSomebodyElse);
    const auto mutex = NamedMutex::OpenOrCreate(wideName_);
    const auto sameEvent = NamedEvent::OpenOrCreate(wideName_);
    ASSERT_TRUE(mutex && event && sameEvent);
    EXPECT_TRUE(mutex->Lock() && sameEvent->Set() && event->IsSet());
    EXPECT_TRUE(NamedMapping::Create(wideName_, 16));
}

TEST_F(NamedObjects, WhatIsPlantedInPlaceOfTheirFilesIsRefused) {
    const fs::path victim = Folder() / "victim";
    WriteBytes(victim, "precious");
    const auto openedObjects = [&] {
        return !!NamedMutex::OpenOrCreate(wideName_) + !!NamedEvent::OpenOrCreate(wideName_) +
               !!NamedMapping::Create(wideName_, 16);
    };
    ASSERT_EQ(openedObjects(), 3);

    const std::function<void(const fs::path&)> plants[] = {
        [&](const fs::path& path) { fs::create_symlink(victim, path); },
        [&](const fs::path& path) { fs::create_symlink(Folder() / "missing", path); },
        [&](const fs::path& path) { fs::create_hard_link(victim, path); },
        [&](const fs::path& path) { mkfifo(path.c_str(), 0666); },
    };
    for (const auto& plant : plants) {
        for (const std::string& name : FileNames(RuntimeFolder())) {
            fs::remove(RuntimeFolder() / name);
            plant(RuntimeFolder() / name);
        }
        EXPECT_EQ(openedObjects(), 0) << "row " << &plant - plants;
    }
    EXPECT_EQ(ReadBytes(victim), "precious");
    EXPECT_THAT(FileNames(Folder()), testing::ElementsAre("victim"));
}

TEST_F(NamedObjects, AShrunkMappingFailsInsteadOfCrashing) {
    std::array<std::byte, 8> bytes = {};
    const auto mapping = NamedMapping::Create(wideName_, 8192);
    ASSERT_TRUE(mapping->Map(8192));
    fs::resize_file(RuntimeFolder() / FileNames(RuntimeFolder()).at(0), 0);
    EXPECT_FALSE(mapping->Write(4096, bytes));
    EXPECT_FALSE(mapping->Read(4096, bytes));
}

TEST_F(NamedObjects, AWriteWithinOnePageIsMadeWhole) {
    const std::size_t page = sysconf(_SC_PAGESIZE);
    const auto mapping = NamedMapping::Create(wideName_, 3 * page);
    const struct {
        std::size_t offset;
        std::size_t size;
        bool whole;
    } cases[] = {
        {0, page, true},    {64, page - 64, true},   {64, page - 63, false},  {page - 1, 2, false},
        {page, page, true}, {page, page + 1, false}, {2 * page - 1, 1, true}, {0, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapping->WritesWhole(c.offset, c.size), c.whole) << c.offset << '+' << c.size;
    }
}

}  // namespace
}  // namespace ZURARADir::platform
