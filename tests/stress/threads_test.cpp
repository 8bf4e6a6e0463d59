#include <future>

#include "tests/stress/ledger.h"

namespace ZURARADir::test {
namespace {

constexpr int kThreads = 4;

/// Runs the work on several threads at once, and throws what one of them has thrown.
void OnEachThread(const std::function<void(int thread)>& work) {
    std::vector<std::future<void>> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.push_back(std::async(std::launch::async, work, thread));
    }
    for (std::future<void>& thread : threads) {
        thread.get();
    }
}

// There is no manager in the fixture, so that the threads also race to create and destroy it.
class Threads : public Sandbox {
protected:
    std::wstring PathFor(int thread) const { return PathOf(std::to_wstring(thread) + L".xml"); }

    const std::uint32_t rounds_ = NumberFromEnvironment("QORRVARC_TEST_ROUNDS", 10);
};

TEST_F(Threads, OpenChangeSaveAndCloseSeparateArchives) {
    OnEachThread([&](int thread) {
        for (std::uint32_t round = 1; round <= rounds_; ++round) {
            const Manager manager;
            auto archive = manager.OpenToWrite(kLedgerKind, PathFor(thread));
            Enter(archive, L"Thread");
            Must(archive.SaveArchive());
            Must(archive.CloseArchive());
            EXPECT_EQ(Total(manager.OpenToRead(PathFor(thread))), round);
        }
    });
}

TEST_F(Threads, UseStoreCopiesWhileAnotherThreadChangesAndClosesTheirArchive) {
    const Manager manager;
    for (std::uint32_t round = 0; round < rounds_; ++round) {
        std::promise<std::unique_ptr<CRVStore>> gifts[kThreads];
        std::future<std::unique_ptr<CRVStore>> received[kThreads];
        for (int thread = 0; thread < kThreads; ++thread) {
            received[(thread + 1) % kThreads] = gifts[thread].get_future();
        }
        OnEachThread([&](int thread) {
            // A thread that fails breaks its promise, and does not leave its neighbour waiting.
            auto gift = std::move(gifts[thread]);
            auto archive = manager.OpenToWrite(kLedgerKind, PathFor(thread));
            gift.set_value(DefaultStore(archive));
            Enter(archive, L"Overwritten");

            const std::unique_ptr<CRVStore> store = received[thread].get();
            EXPECT_EQ(Enter(*store, L"Neighbour"), round + 1);
            Must(archive->SetStore(*store));
            Must(archive.SaveArchive());
        });
    }
    for (int thread = 0; thread < kThreads; ++thread) {
        EXPECT_EQ(Total(manager.OpenToRead(PathFor(thread))), rounds_);
    }
}

}  // namespace
}  // namespace ZURARADir::test
