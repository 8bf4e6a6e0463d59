#include "tests/archives/hand_written.h"

namespace ZURARADir::test {
namespace {

using testing::ElementsAre;

using TicketList = Record<CRvArcFeatureMigrationTicketsDataSet>;
using UriList = Record<CRvArcLinkageListDataSet>;

const std::string kTicket = R"(<Ticket UUID="T">)" + kStoredAbc +
                            R"(<DestinationInfo><MachineSID Id="M"><Name>Host</Name>)"
                            R"(<DestPublicKey UUID="K">)" +
                            kStoredA + "</DestPublicKey></MachineSID></DestinationInfo></Ticket>";

/// The arguments of that ticket.
struct Ticket {
    std::wstring uuid = L"T";
    const std::uint8_t* bytes = kAbc.data();
    std::uint32_t length = 3;
    std::wstring machineSid = L"M";
    std::wstring machineName = L"Host";
    std::wstring keyUuid = L"K";
    const std::uint8_t* key = kA.data();
    std::uint32_t keyLength = 1;

    ARC_RESULT AddTo(const TicketList& list) const {
        return list->AddTicket(uuid, bytes, length, machineSid, machineName, keyUuid, key,
                               keyLength);
    }

    ARC_RESULT SetIn(const TicketList& list) const {
        return list->SetTicket(uuid, bytes, length, machineSid, machineName, keyUuid, key,
                               keyLength);
    }

    /// The result of the getter, which must hand out this ticket or, when it fails, nothing.
    ARC_RESULT ReadFrom(const TicketList& list) const {
        Blob readBytes;
        Blob readKey;
        std::vector<std::wstring> texts(3, L"stale");
        const ARC_RESULT result = list->GetTicket(uuid, readBytes.data, readBytes.length, texts[0],
                                                  texts[1], texts[2], readKey.data, readKey.length);
        const Ticket expected =
            result == ARC_S_OK ? *this : Ticket{uuid, nullptr, 0, L"", L"", L"", nullptr, 0};
        EXPECT_EQ(readBytes.Value(), Bytes(expected.bytes, expected.bytes + expected.length));
        EXPECT_EQ(readKey.Value(), Bytes(expected.key, expected.key + expected.keyLength));
        EXPECT_THAT(texts,
                    ElementsAre(expected.machineSid, expected.machineName, expected.keyUuid));
        return result;
    }
};

std::vector<std::wstring> KeysOf(const TicketList& list) {
    std::vector<std::wstring> keys = {L"stale"};
    Must(list->EnumTickets(keys));
    return keys;
}

std::vector<std::wstring> KeysOf(const UriList& list) {
    std::vector<std::wstring> keys = {L"stale"};
    Must(list->EnumLinkageKeys(keys));
    return keys;
}

class MigrationTickets : public HandWrittenTest {
protected:
    TicketList Load(const std::string& tickets) const {
        const auto archive =
            OpenWith(TYPE_RV_ARCHIVE_FEATURE_USER,
                     R"(<MachineSID Id="S-1-5-21-1-2-3"><Feature Name="MigrationTickets">)" +
                         tickets + "</Feature></MachineSID>");
        return RecordIn<CRvArcFeatureMigrationTicketsDataSet>(*DefaultStore(archive));
    }

    /// The content of the feature in a file.
    std::string Stored(const TicketList& list) const {
        auto archive = OpenWith(TYPE_RV_ARCHIVE_FEATURE_USER);
        SaveRecord(archive, list);
        const std::string content = Content();
        const auto start = content.find('>', content.find("<Feature")) + 1;
        return content.substr(start, content.find("</Feature>") - start);
    }

    const std::string stamp = R"(<FProperties Modified="*"/>)";
};

TEST_F(MigrationTickets, GoIntoAFileAndBackWithTheirDestination) {
    const TicketList list;
    Must(Ticket().AddTo(list));
    EXPECT_EQ(Stored(list), kTicket + stamp);

    const Ticket empty = {L"t", nullptr, 0, L"M", L"", L"K", nullptr, 0};
    Must(empty.AddTo(list));
    const TicketList loaded = Load(Stored(list));
    EXPECT_EQ(Ticket().ReadFrom(loaded), ARC_S_OK);
    EXPECT_EQ(empty.ReadFrom(loaded), ARC_S_OK);
    EXPECT_EQ(Ticket{.uuid = L"T "}.ReadFrom(loaded), ARC_E_NOT_FOUND);
}

TEST_F(MigrationTickets, StandInTheOrderOfWritingAndStampTheirFeature) {
    const TicketList list;
    for (const wchar_t* uuid : {L"A", L"B", L"C"}) {
        Must(Ticket{.uuid = uuid}.SetIn(list));
    }
    Must(list->RemoveTicket(L"B"));
    EXPECT_EQ(list->RemoveTicket(L"B"), ARC_E_NOT_FOUND);
    EXPECT_EQ(list->HasTicket(L"B"), ARC_E_NOT_FOUND);
    EXPECT_EQ(list->HasTicket(L"A"), ARC_S_OK);
    Must(Ticket{.uuid = L"A"}.SetIn(list));
    EXPECT_THAT(KeysOf(list), ElementsAre(L"C", L"A"));

    const TicketList unstamped = Load(kTicket);
    Must(unstamped->RemoveTicket(L"T"));
    EXPECT_EQ(Stored(unstamped), stamp);

    // Replacing is removing, which adds the stamp, and then adding.
    const TicketList replaced = Load(kTicket);
    Must(Ticket().SetIn(replaced));
    EXPECT_EQ(Stored(replaced), stamp + kTicket);
}

TEST_F(MigrationTickets, ARefusedOneLeavesNoTrace) {
    const TicketList list = Load(kTicket);
    for (const wchar_t* uuid : {L"T", L"New"}) {
        const Ticket refused[] = {
            {.uuid = L""},
            {.uuid = kUnfitForXml},
            {.uuid = uuid, .bytes = nullptr},
            {.uuid = uuid, .length = 0},
            {.uuid = uuid, .machineSid = L""},
            {.uuid = uuid, .machineSid = kUnfitForXml},
            {.uuid = uuid, .machineName = kUnfitForXml},
            {.uuid = uuid, .keyUuid = L""},
            {.uuid = uuid, .keyUuid = kUnfitForXml},
            {.uuid = uuid, .key = nullptr},
            {.uuid = uuid, .keyLength = 0},
        };
        for (const Ticket& ticket : refused) {
            SCOPED_TRACE(&ticket - refused);
            EXPECT_EQ(ticket.AddTo(list), ARC_E_INVALID_ARG);
            EXPECT_EQ(ticket.SetIn(list), ARC_E_INVALID_ARG);
        }
    }
    EXPECT_EQ(Ticket{.machineName = L"Other"}.AddTo(list), ARC_E_ALREADY_EXISTS);
    EXPECT_EQ(list->HasTicket(L""), ARC_E_INVALID_ARG);
    EXPECT_EQ(list->RemoveTicket(L""), ARC_E_INVALID_ARG);
    EXPECT_EQ(Stored(list), kTicket);

    Blob bytes;
    std::wstring text = L"untouched";
    EXPECT_EQ(
        list->GetTicket(L"", bytes.data, bytes.length, text, text, text, bytes.data, bytes.length),
        ARC_E_INVALID_ARG);
    EXPECT_EQ(text, L"untouched");
}

TEST_F(MigrationTickets, ADamagedOneIsNotHandedOutEvenInPart) {
    const auto without = [](const std::string& name) {
        return std::regex_replace(kTicket, std::regex("(</?)" + name), "$1Other");
    };
    const std::pair<std::string, ARC_RESULT> cases[] = {
        {Replaced(kTicket, ">616263<", ">616264<"), ARC_E_FAILED},
        {Replaced(kTicket, ">61<", ">62<"), ARC_E_FAILED},
        {Replaced(kTicket, ">61<", ">6G<"), ARC_E_UNEXPECTED},
        {Replaced(kTicket, kStoredAbc, ""), ARC_E_ELEMENT_MISSING},
        {Replaced(kTicket, kStoredA, ""), ARC_E_ELEMENT_MISSING},
        {Replaced(kTicket, R"( Id="M")", ""), ARC_E_ELEMENT_MISSING},
        {Replaced(kTicket, R"( UUID="K")", ""), ARC_E_ELEMENT_MISSING},
        {without("DestinationInfo"), ARC_E_ELEMENT_MISSING},
        {without("MachineSID"), ARC_E_ELEMENT_MISSING},
        {without("Name"), ARC_E_ELEMENT_MISSING},
        {without("DestPublicKey"), ARC_E_ELEMENT_MISSING},
        {Replaced(kTicket, R"( UUID="T")", ""), ARC_E_NOT_FOUND},
    };
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(Ticket().ReadFrom(Load(stored)), expected);
    }
}

TEST_F(MigrationTickets, OfSeveralWithOneUuidTheLastIsReadTheFirstRemovedAndAllReplaced) {
    const std::string second = Replaced(kTicket, "Host", "Second");
    const std::string third = Replaced(kTicket, "Host", "Third");
    const TicketList list = Load(kTicket + "<Ticket/>" + second + third);
    EXPECT_THAT(KeysOf(list), ElementsAre(L"T", L"T", L"T"));
    EXPECT_EQ(Ticket{.machineName = L"Third"}.ReadFrom(list), ARC_S_OK);
    Must(list->RemoveTicket(L"T"));
    EXPECT_EQ(Stored(list), "<Ticket/>" + second + third + stamp);
    EXPECT_EQ(Ticket().SetIn(list), ARC_S_OK);
    EXPECT_EQ(Stored(list), "<Ticket/>" + stamp + kTicket);
}

class LinkageList : public HandWrittenTest {
protected:
    static std::string Entry(const std::string& key, const std::string& uri) {
        return "<ResourceURI ReferenceId=\"" + key + "\">" + uri + "</ResourceURI>";
    }

    static std::string List(const std::string& entries) {
        return "<Configuration>" + entries + "</Configuration>";
    }

    std::unique_ptr<CRVStore> StoreWith(const std::string& entries) const {
        return DefaultStore(OpenWith(TYPE_RV_ARCHIVE_BACKUP_CONFIG, List(entries)));
    }

    UriList Load(const std::string& entries) const {
        return RecordIn<CRvArcLinkageListDataSet>(*StoreWith(entries));
    }

    std::string Stored(const UriList& list) const {
        auto archive = OpenWith(TYPE_RV_ARCHIVE_BACKUP_CONFIG);
        SaveRecord(archive, list);
        return Content();
    }
};

TEST_F(LinkageList, GoesIntoAFileAndBackInTheOrderOfWriting) {
    const UriList list;
    Must(list->AddURI(L"A", L"old"));
    Must(list->AddURI(L"B", L"gone"));
    Must(list->SetURI(L"a", L" no URI "));
    Must(list->RemoveURI(L"B"));
    Must(list->SetURI(L"A", L"new"));
    const std::string entries = Entry("a", " no URI ") + Entry("A", "new");
    EXPECT_EQ(Stored(list), List(entries));

    const UriList loaded = Load(entries);
    EXPECT_THAT(KeysOf(loaded), ElementsAre(L"a", L"A"));
    std::wstring uri;
    EXPECT_EQ(loaded->GetURI(L"a", uri), ARC_S_OK);
    EXPECT_EQ(uri, L" no URI ");
    EXPECT_EQ(loaded->GetURI(L"B", uri), ARC_E_NOT_FOUND);
    EXPECT_EQ(uri, L"");
    EXPECT_EQ(loaded->HasURI(L"A"), ARC_S_OK);
    EXPECT_EQ(loaded->HasURI(L"B"), ARC_E_NOT_FOUND);
    EXPECT_EQ(loaded->RemoveURI(L"B"), ARC_E_NOT_FOUND);
}

TEST_F(LinkageList, ARefusedEntryLeavesNoTrace) {
    const UriList list = Load(Entry("A", "old"));
    const std::pair<std::wstring, std::wstring> refused[] = {{L"", L"uri"},
                                                             {kUnfitForXml, L"uri"},
                                                             {L"A", L""},
                                                             {L"A", kUnfitForXml},
                                                             {L"New", kUnfitForXml}};
    for (const auto& [key, uri] : refused) {
        EXPECT_EQ(list->AddURI(key, uri), ARC_E_INVALID_ARG);
        EXPECT_EQ(list->SetURI(key, uri), ARC_E_INVALID_ARG);
    }
    EXPECT_EQ(list->AddURI(L"A", L"new"), ARC_E_ALREADY_EXISTS);
    std::wstring uri = L"stale";
    EXPECT_EQ(list->GetURI(L"", uri), ARC_E_INVALID_ARG);
    EXPECT_EQ(uri, L"");
    EXPECT_EQ(Stored(list), List(Entry("A", "old")));
}

TEST_F(LinkageList, OfSeveralEntriesWithOneKeyTheLastIsReadTheFirstRemovedAndAllReplaced) {
    const std::string keyless = R"(<ResourceURI Flags="1" DataId="D">kept</ResourceURI>)";
    const UriList list = Load(Entry("A", "1") + Entry("A", "2") + keyless + Entry("A", "3"));
    EXPECT_THAT(KeysOf(list), ElementsAre(L"A", L"A", L"A"));
    std::wstring uri;
    Must(list->GetURI(L"A", uri));
    EXPECT_EQ(uri, L"3");
    Must(list->RemoveURI(L"A"));
    EXPECT_EQ(Stored(list), List(Entry("A", "2") + keyless + Entry("A", "3")));
    EXPECT_EQ(list->SetURI(L"A", L"4"), ARC_S_OK);
    EXPECT_EQ(Stored(list), List(keyless + Entry("A", "4")));
}

TEST_F(LinkageList, IsTheOneRecordOfItsStoreWhateverItsKeys) {
    const auto store = StoreWith("<MProperties/>" + Entry("A", "1") + Entry("B", "2"));
    EXPECT_THAT(ListedRecords(*store), ElementsAre(TYPE_RV_OBJECT_LINKAGELIST));
    EXPECT_EQ(store->SetObject(Record<CRvArcPwdResetCodeDataSet>()), ARC_E_INVALID_ARG);
    const UriList other;
    Must(other->AddURI(L"C", L"3"));
    EXPECT_EQ(store->AddObject(other), ARC_E_ALREADY_EXISTS);

    Must(store->SetObject(other));
    EXPECT_EQ(Stored(RecordIn<CRvArcLinkageListDataSet>(*store)), List(Entry("C", "3")));
    EXPECT_EQ(store->RemoveObject(UriList()), ARC_S_OK);
    EXPECT_EQ(store->RemoveObject(UriList()), ARC_E_NOT_FOUND);
    EXPECT_THAT(ListedRecords(*store), ElementsAre());
}

}  // namespace
}  // namespace ZURARADir::test
