#include <future>
#include <optional>

#include "core/identity.h"
#include "core/transaction_client.h"
#include "platform/process.h"
#include "tests/core/failing_files.h"
#include "tests/core/installed_service.h"
#include "tests/support/archives.h"

namespace ZURARADir::test {
namespace {

using platform::HResult;
using testing::ElementsAre;

constexpr std::uint32_t kForcedRead = ARC_ACCESS_READ | ARC_ACCESS_FORCE_TRANSACTION;
constexpr std::uint32_t kForcedWrite = kForcedRead | ARC_ACCESS_WRITE;
constexpr TYPE_RV_ARCHIVE kConfig = TYPE_RV_ARCHIVE_CONFIG_USER;

/// Notes each call by its first letter, and gives the same answer to all.
struct Service final : platform::TransactionService {
    HResult Begin(std::uint32_t beginMode, const std::vector<std::wstring>& taggedStrings,
                  std::uint64_t& newCookie) override {
        mode = beginMode;
        strings = taggedStrings;
        newCookie = ++cookie;
        return Answer('B', cookie);
    }
    HResult Commit(std::uint64_t given) override { return Answer('C', given); }
    HResult Abort(std::uint64_t given) override { return Answer('A', given); }

    HResult Answer(char call, std::uint64_t given) {
        EXPECT_EQ(given, cookie);
        calls += call;
        return answer;
    }

    HResult answer = 0;
    std::string calls;
    std::uint32_t mode = 0;
    std::vector<std::wstring> strings;
    std::uint64_t cookie = 0x1122334455667788;
};

class Transactions : public ArchiveTest {
protected:
    ~Transactions() override { EXPECT_EQ(installed_ ? installed_->Clients() : 0, 0); }

    /// The calls since the last time.
    std::string Calls() { return std::exchange(service_.calls, {}); }

    CRVArcArchiveWrapper Open(std::uint32_t access = kForcedWrite) const {
        return manager.Open(kConfig, path_, access, ARC_OPEN_ALWAYS);
    }

    ARC_RESULT TryOpen() const {
        return manager.TryOpen(kConfig, path_, kForcedWrite, ARC_OPEN_ALWAYS);
    }

    /// Hangs while this thread still holds the file's mutex.
    void LetAnotherThreadWrite() const {
        std::async(std::launch::async, [&] { Open(ARC_ACCESS_READ_WRITE); }).get();
    }

    Service service_;
    std::optional<InstalledService> installed_{service_};
    const std::wstring path_ = PathOf(L"archive.xml");
};

TEST_F(Transactions, BeginNamesTheCallerAndTheArchiveInTheScopeOfItsKind) {
    const std::wstring user = GetCurrentUserSid();
    const std::wstring machine = GetCurrentMachineSid();
    const struct {
        std::uint32_t type, mode;
        std::wstring sid;
    } cases[] = {{1, 3, machine},  {2, 1, user},  {4, 3, machine}, {5, 1, user},
                 {6, 1, user},     {7, 1, user},  {8, 3, machine}, {9, 1, user},
                 {10, 3, machine}, {11, 1, user}, {12, 3, machine}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Must(manager.TryOpen(TYPE_RV_ARCHIVE{c.type}, path_, kForcedWrite, ARC_CREATE_ALWAYS));
        EXPECT_EQ(Calls(), "BA");
        EXPECT_EQ(service_.mode, c.mode);
        EXPECT_THAT(service_.strings,
                    ElementsAre(L"00000002#" + std::to_wstring(platform::CurrentProcessId()),
                                L"00000003#" + std::to_wstring(platform::CurrentThreadId()),
                                L"00000001#" + c.sid, L"00000004#" + path_,
                                L"00000005#" + std::to_wstring(c.type)));
    }
    Must(manager.TryOpen(kConfig, path_, kForcedWrite | ARC_ACCESS_TRANSACTION_OPTION,
                         ARC_CREATE_ALWAYS));
    EXPECT_EQ(service_.mode, 0x1000001U);
}

TEST_F(Transactions, OtherKindsReadersAndGivenPathsHaveNone) {
    for (const std::uint32_t type : {3, 13, 25, 60, 61}) {
        Must(manager.TryOpen(TYPE_RV_ARCHIVE{type}, path_, kForcedWrite, ARC_CREATE_ALWAYS));
    }
    std::filesystem::remove(path_);
    Must(Open(kForcedRead).SaveArchive());
    Must(Open(ARC_ACCESS_READ_WRITE).SaveArchive());
    EXPECT_EQ(Calls(), "");
}

TEST_F(Transactions, TheCallersOwnDefaultFileHasOneUnasked) {
    if (!MachineIsDisposable()) {
        GTEST_SKIP() << "it would write to the user's own archive";
    }
    const auto open = [&](const std::wstring& path, const std::wstring& user) {
        return manager.Open(kConfig, path, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS, {}, user)
            ->GetPath();
    };
    std::wstring user = GetCurrentUserSid();
    const std::wstring path = open({}, user);
    EXPECT_EQ(Calls(), "BA");

    user.front() = L's';
    std::wstring otherCase = path;
    otherCase.back() = L'L';
    open(otherCase, user);
    EXPECT_EQ(Calls(), "BA");

    open({}, L"S-1-5-21-1-2-3-4");
    EXPECT_EQ(Calls(), "");
    std::filesystem::remove(path);
    std::filesystem::remove(otherCase);
}

TEST_F(Transactions, SavingAndClearingCommitAndWhatIsLeftIsAborted) {
    using Archive = CRVArcArchiveWrapper;
    FailingFiles files;
    const auto clear = [](Archive& archive) { return archive.ClearArchive(1); };
    const auto save = [](Archive& archive) { return archive.SaveArchive(); };
    const struct {
        std::function<ARC_RESULT(Archive&)> operation;
        const char* failingStep;
        ARC_RESULT result;
        const char *calls, *callsOfClose;
    } cases[] = {
        {clear, "", ARC_E_NOT_FOUND, "BC", ""},
        {[&](Archive& archive) {
             Must(archive->SetStore(*DefaultStore(archive)));
             Must(save(archive));
             return save(archive);
         },
         "", ARC_S_OK, "BC", ""},
        {clear, "", ARC_S_OK, "BC", ""},
        {clear, "Rename", ARC_E_FAILED, "BA", ""},
        {save, "Rename", ARC_E_FAILED, "B", "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        auto archive = Open();
        files.FailOnce(c.failingStep);
        EXPECT_EQ(c.operation(archive), c.result);
        EXPECT_EQ(Calls(), c.calls);
        Must(archive.CloseArchive());
        EXPECT_EQ(Calls(), c.callsOfClose);
    }
}

TEST_F(Transactions, FollowTheWriteAccessOfAnOpenArchive) {
    auto archive = Open(kForcedRead);
    const auto setAccess = [&](std::uint32_t access, HResult answer = 0) {
        service_.answer = answer;
        return archive->SetOpAttribs(0, access, ARC_OPEN_EXISTING);
    };
    EXPECT_EQ(setAccess(ARC_ACCESS_WRITE, 0xE02B0009), ARC_E_TXN_REFUSED_9);
    LetAnotherThreadWrite();
    Must(setAccess(ARC_ACCESS_WRITE));
    Must(setAccess(ARC_ACCESS_WRITE));
    EXPECT_EQ(Calls(), "BB");

    Must(archive.SaveArchive());
    Must(setAccess(ARC_ACCESS_WRITE));
    EXPECT_EQ(Calls(), "CB");

    EXPECT_EQ(setAccess(ARC_ACCESS_READ, platform::kFail), ARC_E_FAILED);
    std::uint32_t flags = 0, access = 0, disposition = 0;
    Must(archive->GetOpAttribs(flags, access, disposition));
    EXPECT_EQ(access, ARC_ACCESS_WRITE);
    Must(setAccess(ARC_ACCESS_READ));
    LetAnotherThreadWrite();
    Must(archive.CloseArchive());
    EXPECT_EQ(Calls(), "AA");
}

TEST_F(Transactions, ARefusedBeginFailsTheOpenAndFreesTheFile) {
    const std::pair<HResult, ARC_RESULT> cases[] = {
        {0xE02B0007, 20}, {0xE02B0009, 21}, {0xE02B000A, 22}, {0xE02B0008, 1}, {1, 1}};
    for (const auto& [answer, result] : cases) {
        service_.answer = answer;
        EXPECT_EQ(TryOpen(), result);
        EXPECT_EQ(Calls(), "B");
    }
    LetAnotherThreadWrite();
}

TEST_F(Transactions, ARefusedCommitStaysActiveUnlessTheServiceHasEndedIt) {
    auto archive = Open();
    service_.answer = platform::kFail;
    EXPECT_EQ(archive.SaveArchive(), ARC_E_FAILED);
    service_.answer = 0xE02B0008;
    EXPECT_EQ(archive.SaveArchive(), ARC_S_OK);
    Must(archive.CloseArchive());
    EXPECT_EQ(Calls(), "BCC");
}

TEST_F(Transactions, ARefusedAbortFailsTheCloseAndLeaksNothing) {
    auto archive = Open();
    EXPECT_EQ(installed_->Clients(), 1);
    service_.answer = platform::kFail;
    EXPECT_EQ(archive.CloseArchive(), ARC_E_FAILED);
    EXPECT_EQ(Calls(), "BAA");
    EXPECT_EQ(installed_->Clients(), 0);
    LetAnotherThreadWrite();
}

TEST_F(Transactions, AServiceThatCannotBeReachedFailsTheOpenAndAnAbsentOneDoesNot) {
    installed_->WithholdInterface();
    EXPECT_EQ(TryOpen(), ARC_E_FAILED);

    installed_.reset();
    auto archive = Open();
    EXPECT_EQ(archive.SaveArchive(), ARC_S_OK);
    EXPECT_EQ(archive.CloseArchive(), ARC_S_OK);
    EXPECT_EQ(Calls(), "");
}

TEST_F(Transactions, TheClientMapsEveryFlagAndHoldsOneTransactionAtATime) {
    const std::pair<std::uint32_t, std::uint32_t> modes[] = {
        {0x2, 0x201}, {0x4, 0x2000401}, {0x10, 0x801}, {0x1F, 0x3000E03}};
    for (const auto& [flags, mode] : modes) {
        CRvMgmtSrvTransaction client;
        EXPECT_EQ(client.CommitTransaction(), 1359U);
        EXPECT_EQ(client.BeginTransaction(flags, nullptr, 7), 0U);
        EXPECT_EQ(client.BeginTransaction(0, L"", 7), 0x800704DF);
        EXPECT_EQ(service_.mode, mode);
        EXPECT_EQ(service_.strings.size(), 3U);
    }
    EXPECT_EQ(Calls(), "BABABABA");
}

}  // namespace
}  // namespace ZURARADir::test
