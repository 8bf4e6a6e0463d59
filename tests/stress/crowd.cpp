/*
 * Sets twelve processes on one ledger file and checks that no entry is lost. The test starts them,
 * waits for "ready" from each, sends "go", and collects "done" and the exit codes; JoinCrowd plays
 * the other end in each child. Numbers below kWriters add entries, and the rest read until they
 * see the full total, which both ends work out from the same environment variable.
 */
#include "tests/stress/crowd.h"

#include <deque>

#include "tests/stress/ledger.h"

namespace ZURARADir::test {
namespace {

constexpr int kWriters = 8;
constexpr int kReaders = 4;

int EntriesPerWriter() {
    return NumberFromEnvironment("QORRVARC_TEST_ROUNDS", 10);
}

std::uint32_t AllEntries() {
    return kWriters * EntriesPerWriter();
}

/// One process's way to the ledger.
class Visitor {
public:
    Visitor(std::wstring path, bool staysOpen) : path_(std::move(path)) {
        if (staysOpen) {
            kept_ = manager_.OpenToRead(path_);
            Must(
                kept_->SetOpAttribs(ARC_FLAG_RELOAD_ON_CHANGE, ARC_ACCESS_READ, ARC_OPEN_EXISTING));
        }
    }

    std::uint32_t Read() const { return kept_ ? Total(kept_) : Total(manager_.OpenToRead(path_)); }

    void Write(const std::wstring& name) {
        if (kept_) {
            CRVArcSyncObject scope(kept_);
            Must(scope.ApplySettings(ARC_FLAG_RELOAD_ON_CHANGE, ARC_ACCESS_READ_WRITE,
                                     ARC_OPEN_EXISTING));
            Enter(kept_, name);
            Must(kept_.SaveArchive());
        } else {
            auto archive = manager_.OpenToWrite(kLedgerKind, path_);
            Enter(archive, name);
            Must(archive.SaveArchive());
        }
    }

private:
    Manager manager_;
    std::wstring path_;
    // Declared after manager_, which it is built from, so it is also destroyed first.
    CRVArcArchiveWrapper kept_{manager_};
};

}  // namespace

int JoinCrowd(const Arguments& arguments) {
    const int number = std::stoi(arguments[1]);
    const std::filesystem::path file = arguments[0];
    // Numbers 0 and 1 reopen, 2 and 3 stay open, 4 and 5 reopen, and so on. Going by pairs lets
    // two alternating roles each get both ways.
    Visitor visitor(file.wstring(), number / 2 % 2 == 1);
    Say("ready");
    Hear();
    if (number < kWriters) {
        for (int entry = 0; entry < EntriesPerWriter(); ++entry) {
            visitor.Write(L"Writer " + std::to_wstring(number));
        }
    } else {
        for (std::uint32_t seen = 0; seen < AllEntries();) {
            const std::uint32_t total = visitor.Read();
            // An equal total is fine, since no entry need have come in between two reads.
            if (total < seen) {
                throw std::runtime_error("the ledger went back");
            }
            seen = total;
        }
    }
    Say("done");
    return EXIT_SUCCESS;
}

void ExpectCrowdToLoseNothing(const std::filesystem::path& file, const std::vector<Role>& roles) {
    // A deque adds members without moving them, and a ChildProcess can be neither copied nor
    // moved.
    std::deque<ChildProcess> crowd;
    for (int number = 0; number < kWriters + kReaders; ++number) {
        crowd.emplace_back(roles[number % roles.size()],
                           Arguments{file.string(), std::to_string(number)});
    }
    for (ChildProcess& member : crowd) {
        ASSERT_EQ(member.Receive(), "ready");
    }
    for (ChildProcess& member : crowd) {
        member.Send("go");
    }

    // With the default 10 rounds there are 80 entries, so 200 seconds.
    const auto patience = std::chrono::minutes(2) + std::chrono::seconds(AllEntries());
    for (int number = 0; number < kWriters + kReaders; ++number) {
        if (number == kWriters) {
            // The readers would wait in vain for an entry that is lost.
            ASSERT_EQ(Total(Manager().OpenToRead(file.wstring())), AllEntries());
        }
        ASSERT_EQ(crowd[number].Receive(patience), "done") << "process " << number;
        EXPECT_EQ(crowd[number].Wait(), EXIT_SUCCESS) << "process " << number;
    }
    EXPECT_THAT(FileNames(file.parent_path()), testing::ElementsAre(file.filename().string()));
}

}  // namespace ZURARADir::test
