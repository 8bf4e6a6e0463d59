/*
 * Checks the registry of open archives that processes share, by its text, its header fields and
 * its event. RegistryEntries drives CRvSharedData directly and compares the stored XML with what
 * EntryText builds. Two roles run in child processes: one sets the state while the parent writes,
 * the other records a save and can stop inside the text to be killed there. Parent and child keep
 * in step through short messages.
 */
#include <optional>
#include <thread>

#include "core/identity.h"
#include "core/shared/shared_data.h"
#include "platform/process.h"
#include "platform/seam.h"
#include "tests/core/registry_fixture.h"
#include "tests/support/child_process.h"

namespace ZURARADir::test {
namespace {

using platform::ToUtf8;
using testing::HasSubstr;
using testing::Not;

// Entries name the process and thread that registered them, so expected texts hold only for
// registrations made by the thread that initialised these.
const std::string kProcess = std::to_string(platform::CurrentProcessId());
const std::string kThread = std::to_string(platform::CurrentThreadId());

class RegistryEntries : public Registry {
protected:
    static CRvShDataSet Entry(std::wstring id = L"id", std::wstring name = L"name") {
        return {.arcId = std::move(id),
                .userSid = L"user",
                .name = std::move(name),
                .timeStamp = L"loaded",
                .openMode = 4,
                .accessMode = 0xC0000000,
                .operationMode = 1};
    }

    // Works on a copy and returns it, as the registry writes the status, the count and the
    // revision into the record it is given.
    CRvShDataSet Register(CRvShDataSet record) {
        Must(registry_.UpdateArchiveRegistration(record, false));
        return record;
    }

    CRvShDataSet Deregister(CRvShDataSet record) {
        Must(registry_.UpdateArchiveRegistration(record, true));
        return record;
    }

    ARC_RESULT Query(CRvShDataSet record) { return registry_.QueryArchiveEntry(record); }

    /// What stands between the label and the end of the document.
    std::string Entries() const {
        const std::string text = Text();
        // Starts after the '>' of the label's closing tag and ends at the last '<', which opens
        // the root's closing tag. Without entries the two meet and the result is empty.
        const std::size_t start = text.find('>', text.find("</ShDataLabel")) + 1;
        return text.substr(start, text.rfind('<') - start);
    }

    static std::string EntryText(int count, const std::string& timeStamp, int revision) {
        return R"(<ArchiveList RecThumbId="id" UserSid="user" Name="name">)"
               R"(<ArcSyncInfo ArcConnectCount=")" +
               std::to_string(count) +
               R"("><AccessMode AccessMode="3221225472" OpenMode="4" OperationMode="1"/>)"
               R"(<Consumer ProcessId=")" +
               kProcess + R"(" ThreadId=")" + kThread + R"("/><TimeStamp>)" + timeStamp +
               "</TimeStamp><Revision>" + std::to_string(revision) +
               "</Revision></ArcSyncInfo></ArchiveList>";
    }

    CRvSharedData registry_;
};

TEST_F(Registry, StartsWithItsHeaderAndFirstDocument) {
    // Ten characters and two zeros fill the 24 bytes up to kHeaderSize.
    EXPECT_EQ(Units(0, 12), u"QorArcShHd" + std::u16string(2, u'\0'));
    EXPECT_EQ(Field(kHeaderSize), 64U);
    EXPECT_EQ(Field(kAttachCount), 1U);
    EXPECT_EQ(Field(kState), 1U);
    // These 24 bytes run from behind the state to the text at 0x40.
    EXPECT_EQ(Units(0x28, 12), std::u16string(12, u'\0'));
    EXPECT_FALSE(event_->IsSet());

    const std::regex document(
        R"(<ShQORArcData><ShDataState Modification="[-\dT:.]{23}" Flags="0"/>)"
        R"(<ShConnectionInfo Flags="0"/><ShDataInfo CreateProcessId=")" +
        kProcess + R"(" CreateThreadId=")" + kThread +
        R"(" ShMMFId="\d+" CommitedSize="98304"/><ShDataLabel MachineId=")" +
        ToUtf8(GetCurrentMachineSid()) + R"(" UserId=")" + ToUtf8(GetCurrentUserSid()) +
        R"(">_QORRvArcSharedDataMapping_</ShDataLabel></ShQORArcData>)");
    EXPECT_TRUE(std::regex_match(Text(), document)) << Text();
}

TEST_F(Registry, CountsWhoIsAttachedButNeverBelowOne) {
    const std::string first = Text();
    {
        const CRvSharedData second;
        EXPECT_EQ(Field(kAttachCount), 2U);
    }
    EXPECT_EQ(Field(kAttachCount), 1U);
    // A plain decrement would take the count from 1 to 0 here.
    ArcReleaseInstance();
    EXPECT_EQ(Field(kAttachCount), 1U);
    EXPECT_EQ(Text(), first);
}

TEST_F(RegistryEntries, AnEntryLivesFromTheFirstRegistrationToTheLastDeregistration) {
    const CRvShDataSet first = Register(Entry());
    EXPECT_EQ(std::tuple(first.status, first.connectCount, first.revision), std::tuple(4, 1, 1));
    EXPECT_EQ(Entries(), EntryText(1, "loaded", 1));

    CRvShDataSet save = {.arcId = L"id", .name = L"name", .timeStamp = L"saved"};
    Must(registry_.CommitArchiveRevision(save));
    EXPECT_EQ(save.revision, 2U);
    EXPECT_EQ(Entries(), EntryText(1, "saved", 2));

    // Puts a 9 before the process number, 123 becoming 9123, so that the entry seems to belong to
    // another process. The next registration must write this process back, as EntryText expects
    // it.
    SetText(Replaced(Text(), "<Consumer ProcessId=\"", "<Consumer ProcessId=\"9"));
    const CRvShDataSet second = Register({.arcId = L"id", .userSid = L"else", .name = L"a copy"});
    // The entry was found by its identifier, so it keeps its own user, name, access mode and time
    // stamp; the count rises and the revision stays.
    EXPECT_EQ(std::tuple(second.status, second.connectCount, second.revision), std::tuple(2, 2, 2));
    EXPECT_EQ(Entries(), EntryText(2, "saved", 2));

    EXPECT_EQ(Deregister(Entry()).revision, 0U);
    EXPECT_EQ(Entries(), EntryText(1, "saved", 2));
    Deregister(Entry());
    EXPECT_EQ(Entries(), "");
    // The four bytes behind the text must be zero, so that no remains of the longer text follow it
    // directly.
    EXPECT_EQ(Field(kText + 2 * Field(kTextLength)), 0U);
}

TEST_F(RegistryEntries, AreFoundByIdentifierThenByExactNameAndTheLastOneCounts) {
    Register(Entry(L"old"));
    // Names are compared with their case: "name" is registered, "NAME" is not found.
    EXPECT_EQ(Query(Entry(L"id", L"NAME")), ARC_E_NOT_FOUND);
    // The identifier is new but the name matches, so the entry stored as "old" is counted up to 2
    // and takes the new identifier.
    Register(Entry());
    EXPECT_EQ(Entries(), EntryText(2, "loaded", 1));

    const std::string end = "</ShQORArcData>";
    // Three entries now share the name: "id" with revision 1, "id" with 7 and "other" with 8.
    // Asking for "id" gives 7, the last with that identifier, though 8 matches by name further on.
    // Asking for "unknown" falls back to the name and gives the last one, 8.
    const std::string byNameOnly = Replaced(EntryText(1, "", 8), R"("id")", R"("other")");
    SetText(Replaced(Text(), end, EntryText(1, "", 7) + byNameOnly + end));
    for (const auto& [id, revision] : {std::pair(L"id", 7U), std::pair(L"unknown", 8U)}) {
        CRvShDataSet record = Entry(id);
        Must(registry_.QueryArchiveEntry(record));
        EXPECT_EQ(record.revision, revision);
    }
}

TEST_F(RegistryEntries, TheEventIsSetByEveryWriteAndResetByAnyOtherOperation) {
    CRvShDataSet record = Register(Entry());
    EXPECT_TRUE(event_->IsSet());
    // A query refused for its arguments leaves the event alone, while the valid one below resets
    // it.
    EXPECT_EQ(Query(Entry(L"", L"name")), ARC_E_INVALID_ARG);
    EXPECT_EQ(Query(Entry(L"id", L"")), ARC_E_INVALID_ARG);
    EXPECT_TRUE(event_->IsSet());
    Must(Query(record));
    EXPECT_FALSE(event_->IsSet());
    Must(registry_.CommitArchiveRevision(record));
    EXPECT_TRUE(event_->IsSet());

    const std::string before = Text();
    CRvShDataSet absent = Entry(L"absent", L"absent");
    // Not finding the entry counts as an operation without a write: the event is reset and the
    // text stays.
    EXPECT_EQ(registry_.CommitArchiveRevision(absent), ARC_E_NOT_FOUND);
    EXPECT_EQ(registry_.UpdateArchiveRegistration(absent, true), ARC_E_NOT_FOUND);
    EXPECT_FALSE(event_->IsSet());
    EXPECT_EQ(Text(), before);
}

TEST_F(RegistryEntries, ADocumentThatDoesNotFitLosesEveryEntry) {
    constexpr std::size_t kLongest = 49105;
    Register(Entry());
    // The limit is in UTF-16 units, of which this name has two.
    std::wstring name = L"\U0001F511";
    // Measures first: the length is read with the two-unit name in place, and what is missing up
    // to kLongest is added in characters of one unit each. Registered again, the document has
    // exactly 49105 units.
    Register(Entry(L"long", name));
    name.append(kLongest - Field(kTextLength), L'n');
    // The default name belongs to the other entry, but the identifier is looked for first, so the
    // long entry goes.
    Deregister(Entry(L"long"));

    Register(Entry(L"long", name));
    EXPECT_EQ(Field(kTextLength), kLongest);
    EXPECT_EQ(Query(Entry()), ARC_S_OK);
    Deregister(Entry(L"long"));

    // With one unit more the registration still reports success, yet every entry is dropped, the
    // new one included.
    Register(Entry(L"long", name + L'n'));
    EXPECT_EQ(Entries(), "");
    CRvShDataSet again = Register(Entry());
    Must(registry_.QueryArchiveEntry(again));
    EXPECT_EQ(again.stateFlags, 1U);
}

TEST_F(RegistryEntries, ADocumentThatCannotFitAtAllIsLeftAsItWas) {
    // Makes the document 49106 units long without any entry, one above the limit, so dropping
    // entries cannot make it fit.
    const std::string padding(49106 - Field(kTextLength), 'x');
    const std::string text = Replaced(Text(), "</ShDataLabel>", padding + "</ShDataLabel>");
    SetText(text);
    CRvShDataSet record = Entry();
    EXPECT_EQ(registry_.UpdateArchiveRegistration(record, false), ARC_E_SYSTEM);
    EXPECT_EQ(Text(), text);
}

/// Sets the registry's state over and over, each time to a value of its own, and between two sets
/// looks whether the state still holds the last. At a word it stops, and says how many looks found
/// another value.
const Role kStateSetter("state-setter", [](const Arguments&) {
    // It looks more often than it sets, so that a value put back is seen before the next one hides
    // it.
    constexpr int kLooksPerSet = 20;
    CRvSharedData registry;
    const auto mapping = platform::NamedMapping::Open(kSharedDataMappingName);
    if (!mapping || !mapping->Map(kSharedDataSize)) {
        return EXIT_FAILURE;
    }
    // Raised before each set, so that no two sets write the same value and an old one put back
    // cannot pass for the last.
    std::uint32_t last = SharedDataHeader::kStateStale;
    int undone = 0;
    const auto set = [&] { EXPECT_EQ(registry.SetHeaderState(++last), ARC_S_OK); };
    const auto look = [&] {
        std::uint32_t state = 0;
        EXPECT_TRUE(mapping->Read(offsetof(SharedDataHeader, state),
                                  std::as_writable_bytes(std::span(&state, 1))));
        undone += state != last;
    };
    set();
    Say("setting");
    {
        // Leaving the block asks the thread to stop and joins it, so the look below reads last and
        // undone without a race.
        const std::jthread setter([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                for (int i = 0; i < kLooksPerSet; ++i) {
                    look();
                }
                set();
            }
        });
        Hear();
    }
    look();
    Say(std::to_string(undone));
    return 0;
});

TEST_F(RegistryEntries, AWriteKeepsTheStateThatAnotherProcessSetsMeanwhile) {
    constexpr int kSaves = 50;
    ChildProcess setter(kStateSetter);
    ASSERT_EQ(setter.Receive(), "setting");
    // An entry that can never fit makes each write serialise the document twice, which gives the
    // setter the most time to come in between.
    const std::wstring tooLong(kSize / 2, L'n');
    for (int save = 0; save < kSaves; ++save) {
        Register(Entry(L"long", tooLong));
    }
    setter.Send("stop");
    // A write that put back the whole header as it was read earlier would undo a state set in
    // between, and the child would count that.
    EXPECT_EQ(setter.Receive().value_or("nothing"), "0") << "looks that found the state undone";
    EXPECT_EQ(setter.Wait(), 0);
}

/// Passes every write on but that of the document's text, of which it writes the first half, as a
/// kill in the middle would leave it. Then it says so and waits to be killed.
class TornText final : public platform::NamedMapping {
public:
    explicit TornText(std::unique_ptr<NamedMapping> mapping) : mapping_(std::move(mapping)) {}

    std::uint64_t Id() const override { return mapping_->Id(); }
    bool Map(std::size_t size) override { return mapping_->Map(size); }
    bool Unmap() override { return mapping_->Unmap(); }

    bool Read(std::size_t offset, std::span<std::byte> bytes) override {
        return mapping_->Read(offset, bytes);
    }

    bool WritesWhole(std::size_t offset, std::size_t size) const override {
        return mapping_->WritesWhole(offset, size);
    }

    bool Write(std::size_t offset, std::span<const std::byte> bytes) override {
        // The text starts right behind the header, so its write is known by the offset alone.
        if (offset != sizeof(SharedDataHeader)) {
            return mapping_->Write(offset, bytes);
        }
        if (!mapping_->Write(offset, bytes.first(bytes.size() / 2))) {
            return false;
        }
        Say("torn");
        Hear();
        return false;
    }

private:
    std::unique_ptr<NamedMapping> mapping_;
};

class TearingMappings final : public platform::Mappings {
public:
    std::unique_ptr<platform::NamedMapping> Open(const std::wstring& name) override {
        return std::make_unique<TornText>(platform::NamedMapping::Open(name));
    }
};

/// Records a save of the entry of a path, with the time stamp "loaded", and says "whole". With
/// "torn" it stops half-way through the text instead, and says that.
const Role kSaveRecorder("save-recorder", [](const Arguments& arguments) {
    TearingMappings tearing;
    // The seam must stand before the registry below is made, or its writes would not go through
    // TornText.
    std::optional<platform::Seam<platform::Mappings>> seam;
    if (arguments[1] == "torn") {
        seam.emplace(tearing);
    }
    CRvSharedData registry;
    // The identifier matches no entry, so the entry is found by its name.
    CRvShDataSet record = {
        .arcId = L"unknown", .name = platform::FromUtf8(arguments[0]), .timeStamp = L"loaded"};
    Must(registry.CommitArchiveRevision(record));
    Say("whole");
    return 0;
});

void RecordSaveInAnotherProcess(const std::wstring& name, const std::string& how) {
    ChildProcess recorder(kSaveRecorder, {ToUtf8(name), how});
    EXPECT_EQ(recorder.Receive(), how);
    recorder.Kill();
}

TEST_F(RegistryEntries, AWriterKilledInsideTheTextLeavesNothingThatOthersAccept) {
    // The next save gives the first entry's revision a digit more. That shifts the rest of the text
    // by one character, and half-way through it, pages on, lies the second entry's name.
    Register(Entry(L"first", L"first"));
    CRvShDataSet save = Entry(L"first", L"first");
    // A new entry has revision 1 and each save adds one, so eight saves give 9 and the recorder's
    // save gives 10.
    while (save.revision < 9) {
        Must(registry_.CommitArchiveRevision(save));
    }
    const std::wstring name(4000, L'n');
    Register(Entry(L"second", name));
    // All 98304 bytes, so that putting them back restores the header together with the text.
    const std::u16string whole = Units(0, kSize / 2);

    RecordSaveInAnotherProcess(L"first", "torn");
    EXPECT_EQ(Query(Entry(L"first", L"first")), ARC_E_SYSTEM);
    EXPECT_EQ(Query(Entry(L"second", name)), ARC_E_SYSTEM);

    SetUnits(0, whole);
    RecordSaveInAnotherProcess(L"first", "whole");
    CRvShDataSet first = Entry(L"first", L"first");
    // Asks by identifier with a wrong name, so that the name compared below must come from the
    // registry.
    CRvShDataSet second = Entry(L"second", L"?");
    Must(registry_.QueryArchiveEntry(first));
    Must(registry_.QueryArchiveEntry(second));
    EXPECT_EQ(first.revision, 10U);
    EXPECT_EQ(second.name, name);
}

TEST_F(Registry, AnOpenArchiveHasOneEntryUnderItsIdentifierAndFullPath) {
    auto archive = manager.OpenToWrite(TYPE_RV_ARCHIVE_CONFIG_USER, PathOf(L"./archive.xml"));
    const std::string file = ReadBytes(Folder() / "archive.xml");
    // The identifier takes the 36 characters right before its closing tag.
    const std::string id = file.substr(file.find("</ArcThumbId>") - 36, 36);
    EXPECT_THAT(Text(),
                HasSubstr("RecThumbId=\"" + id + "\" UserSid=\"" + ToUtf8(GetCurrentUserSid()) +
                          "\" Name=\"" + ToUtf8(PathOf(L"archive.xml")) +
                          R"("><ArcSyncInfo ArcConnectCount="1">)"
                          R"(<AccessMode AccessMode="3221225472" OpenMode="4")"));
    Must(archive.CloseArchive());

    const auto ownerData = manager.OpenToWrite(TYPE_RV_ARCHIVE_OWNER_DATA, PathOf(L"owner.tpm"));
    EXPECT_EQ(manager.TryOpen(TYPE_RV_ARCHIVE_CONFIG_USER, PathOf(L"\uFFFF.xml"), ARC_ACCESS_READ,
                              ARC_OPEN_ALWAYS),
              ARC_E_INVALID_ARG);
    EXPECT_THAT(Text(), Not(HasSubstr("ArchiveList")));

    archive = Open();
    // The archive is still open here; releasing the instance must take its entry out.
    ArcReleaseInstance();
    EXPECT_THAT(Text(), Not(HasSubstr("ArchiveList")));
}

TEST_F(Registry, GarbageGivesCodesAndNeverCostsTheFile) {
    const auto edit = [&](const char* from, const char* to) {
        return [=, this] { SetText(Replaced(Text(), from, to)); };
    };
    constexpr std::uint32_t kCapacity = (kSize - kText) / 2;
    // The result is the code of saving and closing. Only the first case gives 0: its 14 units
    // cover the 28 bytes before the text length, that is the signature and the header size, and
    // damage there does not stop an operation.
    const struct {
        const char* name;
        std::function<void()> damage;
        ARC_RESULT result;
    } cases[] = {
        {"signature and size", [&] { SetUnits(0, std::u16string(14, u'\xFFFF')); }, 0},
        {"no length", [&] { SetField(kTextLength, 0); }, 5},
        {"a writer killed inside a text of several pages",
         [&] {
             const std::string label = "</ShDataLabel>";
             SetText(Replaced(Text(), label, std::string(8192, 'x') + label));
             RecordSaveInAnotherProcess(PathOf(L"archive.xml"), "torn");
         },
         5},
        {"too short", [&] { SetField(kTextLength, Field(kTextLength) - 1); }, 5},
        {"too long", [&] { SetField(kTextLength, Field(kTextLength) + 1); }, 5},
        {"far too long", [&] { SetField(kTextLength, 0xFFFFFFFF); }, 5},
        {"no terminator",
         [&] {
             // With all 49120 units taken, no zero is left within the memory to end the text.
             SetUnits(kText, std::u16string(kCapacity, u'x'));
             SetField(kTextLength, kCapacity);
         },
         5},
        {"not XML", [&] { SetText("<<"); }, 4},
        {"half a character", [&] { SetUnits(kText + 2, u"\xD800"); }, 4},
        {"another document", [&] { SetText("<Other/>"); }, 4},
        {"a document type", edit("<ShQORArcData>", "<!DOCTYPE a><ShQORArcData>"), 4},
        {"no state", edit("<ShDataState", "<Other"), 5},
        {"no access mode", edit("<AccessMode", "<Other"), 4},
        {"no number", edit("<Revision>", "<Revision>x"), 4},
    };
    const std::u16string sound = Units(0, kSize / 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto archive = OpenToFollow();
        c.damage();
        // Attaches to the damaged registry and detaches again, which must not mend it, as the
        // codes below still expect the damage.
        CRvSharedData{};
        EXPECT_EQ(StoreOperation(archive), c.result == 0 ? ARC_S_OK : ARC_E_SYSTEM);
        // The index of the case makes the version differ from the one saved before, so an old file
        // cannot pass for the new one.
        archive->SetVersion(L"2.0.0." + std::to_wstring(&c - cases));
        EXPECT_EQ(archive.SaveArchive(), c.result);
        // The file must be written even where the registry gives an error code; a second archive
        // reads it afresh.
        EXPECT_EQ(Open()->GetVersion(), archive->GetVersion());
        EXPECT_EQ(archive.CloseArchive(), c.result);
        // Without this the next case would start from the damage of this one.
        SetUnits(0, sound);
    }
}

}  // namespace
}  // namespace ZURARADir::test
