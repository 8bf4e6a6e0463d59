#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "tests/stress/ledger.h"
#include "tests/support/child_process.h"

namespace ZURARADir::test {
namespace {

using std::chrono::microseconds;
using std::chrono::steady_clock;

constexpr char kSaving[] = "saving";

/// Saves once and says how long that took. At a word it goes on for ever, and says when each save
/// starts and what total it has saved.
const Role kTirelessWriter("tireless-writer", [](const Arguments& arguments) -> int {
    const Manager manager;
    auto archive = manager.OpenToWrite(kLedgerKind, std::filesystem::path(arguments[0]).wstring());
    const auto start = steady_clock::now();
    Enter(archive, L"Writer");
    Must(archive.SaveArchive());
    Say(std::to_string(duration_cast<microseconds>(steady_clock::now() - start).count()));

    Hear();
    while (std::cout) {
        const std::uint32_t total = Enter(archive, L"Writer");
        Say(kSaving);
        Must(archive.SaveArchive());
        Say(std::to_string(total));
    }
    return EXIT_FAILURE;
});

// The manager of the test keeps the shared registry alive, with all that the killed leave in it.
using KilledWriter = ArchiveTest;

TEST_F(KilledWriter, LeavesItsLastSaveOrTheNextAndLetsTheNextWriterIn) {
    const int kills = NumberFromEnvironment("QORRVARC_TEST_KILLS", 25);
    std::mt19937 random(std::random_device{}());
    std::uint32_t total = 0;
    int insideSave = 0;
    int withTemporary = 0;
    int withNewContent = 0;

    // One writer more than kills are counted, to follow the last of them.
    for (int kill = 0;; ++kill) {
        SCOPED_TRACE("after kill " + std::to_string(kill));
        ChildProcess writer(kTirelessWriter, {(Folder() / "ledger.xml").string()});
        const auto duration = writer.Receive();
        ASSERT_TRUE(duration) << "the next writer did not get in";
        ASSERT_THAT(FileNames(Folder()), testing::ElementsAre("ledger.xml"));
        if (kill == kills) {
            break;
        }

        writer.Send("go");
        ASSERT_EQ(writer.Receive(), kSaving);
        std::this_thread::sleep_for(microseconds(random() % (2 * std::stoul(*duration) + 1)));
        writer.Kill();

        std::uint32_t acknowledged = total + 1;
        bool saving = true;
        while (const auto line = writer.Receive()) {
            saving = line == kSaving;
            acknowledged = saving ? acknowledged : std::stoul(*line);
        }
        total = Total(manager.OpenToRead(PathOf(L"ledger.xml")));
        ASSERT_THAT(total, testing::AnyOf(acknowledged, acknowledged + saving));

        insideSave += saving;
        withTemporary += FileNames(Folder()).size() > 1;
        withNewContent += total != acknowledged;
    }
    std::cout << kills << " kills, " << insideSave << " inside a save: " << withTemporary
              << " left a temporary file, " << withNewContent << " the new content\n";
}

}  // namespace
}  // namespace ZURARADir::test
