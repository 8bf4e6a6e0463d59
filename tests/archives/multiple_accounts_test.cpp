#include "tests/archives/hand_written.h"

namespace ZURARADir::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr TYPE_RV_ARCHIVE kBackup = TYPE_RV_ARCHIVE_BACKUP_USER;
constexpr TYPE_RV_ARCHIVE kMigration = TYPE_RV_ARCHIVE_MIGRATION;

const std::string kFresh = R"(<MProperties Modified="*" Flags="0" SRKVerify=""/>)";
const std::string kList =
    R"(<QORResourceLinkageData><ResourceURI ReferenceId="R">uri</ResourceURI></QORResourceLinkageData>)";
const std::string kDestination =
    R"(<DestinationInfo><MachineSID Id="D" Version="1.5"><MProperties/><Name>Far</Name>)"
    R"(<DestPublicKey UUID="K">)" +
    kStoredAbc + "</DestPublicKey></MachineSID></DestinationInfo>";

/// The archive's own account, with these stores.
std::string AccountWith(const std::string& stores) {
    return R"(<MachineSID Id="S-1-5-21-1-2-3"><Name>Host</Name><UserSID Id="S-1-5-21-1-2-3-1001">)"
           "<Name>Ann</Name>" +
           (stores.empty() ? "<Stores/>" : "<Stores>" + stores + "</Stores>") +
           "</UserSID></MachineSID>";
}

std::wstring Describe(const CRVStore& store) {
    return std::to_wstring(store.GetStoreType()) + L' ' + store.GetMachineSid() + L'=' +
           store.GetMachineName() + L' ' + store.GetUserSid() + L'=' + store.GetUserName() + L' ' +
           store.GetVersion();
}

std::vector<std::wstring> ListedStores(CRVArchive* archive) {
    CRVArcStoreIterator stores(archive);
    Must(stores.GetAllStores());
    std::vector<std::wstring> described;
    for (const CRVStore* store : *stores.operator->()) {
        described.push_back(Describe(*store));
    }
    return described;
}

using MultipleAccounts = HandWrittenTest;

TEST_F(MultipleAccounts, AStoreBringsItsAccountAlongOnceItIsWritten) {
    auto archive = OpenWith(kBackup);
    const auto store = StoreOf(archive, TYPE_RV_STORE_CONFIG);
    EXPECT_EQ(archive->LookupStore(*store), ARC_E_NOT_FOUND);
    EXPECT_EQ(SavedContent(archive), "");

    store->SetMachineName(L"Host");
    store->SetUserName(L"Ann");
    Must(archive->AddStore(*store));
    EXPECT_EQ(archive->AddStore(*store), ARC_E_ALREADY_EXISTS);
    const std::string first =
        R"(<MachineSID Id="S-1-5-21-1-2-3" Version="2.0.0.0">)" + kFresh +
        R"(<Name>Host</Name><UserSID Id="S-1-5-21-1-2-3-1001"><Name>Ann</Name><Stores>)"
        R"(<QORUserConfiguration Version="2.0.0.0">)" +
        kFresh + "</QORUserConfiguration></Stores></UserSID></MachineSID>";
    EXPECT_EQ(SavedContent(archive), first);

    store->SetMachineName(L"Renamed");
    store->SetUserName(L"Renamed");
    store->SetVersion(L"2.0.0.1");
    Must(archive->SetStore(*store));
    EXPECT_EQ(SavedContent(archive), Replaced(first, R"(Configuration Version="2.0.0.0")",
                                              R"(Configuration Version="2.0.0.1")"));
    EXPECT_EQ(archive->GetVersion(), L"2.0.0.1");
}

TEST_F(MultipleAccounts, StoresAreListedByAccountAndKindWithTheArchivesOwnKindLast) {
    const std::string content =
        kDestination + R"(<MachineSID Id="M"><Name>Host</Name><UserSID Id="U"><Stores>)" + kList +
        R"(<QORTPMFeatureArchive/><QORUserConfiguration Version="1.1"/><QORCertificatesStorage/>)"
        R"(<QORTPMCryptokiToken/><QORTPMStrongCryptoProvider/><QORTPMCryptoProvider/>)"
        R"(<QORTSSPsArchive/></Stores></UserSID><UserSID Id="None"/></MachineSID>)"
        R"(<MachineSID Id="m"><UserSID Id="U"><Name>Ann</Name><Stores><QORTSSPsArchive/>)"
        R"(</Stores></UserSID></MachineSID>)";
    std::vector<std::wstring> expected = {
        L"1 M=Host U= 2.0.0.0", L"2 M=Host U= 2.0.0.0", L"13 M=Host U= 2.0.0.0",
        L"3 M=Host U= 2.0.0.0", L"6 M=Host U= 2.0.0.0", L"4 M=Host U= 1.1",
        L"5 M=Host U= 2.0.0.0", L"1 m= U=Ann 2.0.0.0",  L"7 M=Host U= 2.0.0.0"};
    EXPECT_EQ(ListedStores(OpenWith(kBackup, content)), expected);
    expected.back() = L"12 D=Far = 1.5";
    EXPECT_EQ(ListedStores(OpenWith(kMigration, content)), expected);
    EXPECT_THAT(ListedStores(OpenWith(kMigration)), IsEmpty());
}

TEST_F(MultipleAccounts, AnAccountWithAnEmptySidIsListedAsItself) {
    const std::string content = R"(<MachineSID Id="M"><UserSID Id=""><Stores><QORTSSPsArchive/>)" +
                                kList + "</Stores></UserSID></MachineSID>";
    EXPECT_THAT(ListedStores(OpenWith(kBackup, content)),
                ElementsAre(L"1 M= = 2.0.0.0", L"7 M= = 2.0.0.0"));
}

TEST_F(MultipleAccounts, AnAccountWithoutIdFailsTheListButNoLookUpAndOfTwinsTheLastCounts) {
    const std::string others =
        "<MachineSID><UserSID/></MachineSID>" + AccountWith("<QORTSSPsArchive/>");
    auto archive = OpenWith(kBackup, others + AccountWith("<QORUserConfiguration/>"));
    std::vector<CRVStore*> stores;
    EXPECT_EQ(archive->GetAllStores(stores), ARC_E_UNEXPECTED);
    EXPECT_THAT(stores, IsEmpty());
    EXPECT_EQ(TryGetStore(archive, TYPE_RV_STORE_TSSPS, ARC_OPEN_EXISTING), ARC_E_NOT_FOUND);
    Must(archive->RemoveStore(*StoreOf(archive, TYPE_RV_STORE_CONFIG, ARC_OPEN_EXISTING)));
    EXPECT_EQ(SavedContent(archive), others + AccountWith(""));
}

TEST_F(MultipleAccounts, EachKindOfStoreHasItsOwnAnswerToADisposition) {
    const std::string account = AccountWith("");
    const struct {
        TYPE_RV_ARCHIVE archive;
        std::string content;
        std::uint32_t store;
        std::vector<ARC_RESULT> byDisposition;
    } cases[] = {
        {kBackup, "", TYPE_RV_STORE_CONFIG, {2, 0, 13, 0}},
        {kBackup, account, TYPE_RV_STORE_LINKAGELIST, {2, 2, 13, 0}},
        {kBackup, AccountWith(kList), TYPE_RV_STORE_LINKAGELIST, {2, 2, 0, 0}},
        {kBackup, account, TYPE_RV_STORE_MIGDESTINFO, {2, 2, 2, 2}},
        {kBackup, "", 15, {2, 1, 13, 1}},
        {kMigration, "", TYPE_RV_STORE_LINKAGELIST, {2, 0, 13, 0}},
        {kMigration, account, TYPE_RV_STORE_LINKAGELIST, {2, 2, 2, 2}},
        {kMigration, account, TYPE_RV_STORE_MIGDESTINFO, {2, 2, 13, 0}},
        {kMigration, kDestination, 0, {2, 2, 0, 0}},
    };
    for (const auto& [type, content, store, expected] : cases) {
        SCOPED_TRACE(testing::Message() << type << ", store " << store << " in " << content);
        auto archive = OpenWith(type, content);
        std::vector<ARC_RESULT> results;
        for (const std::uint32_t disposition : {1, 2, 3, 4}) {
            results.push_back(TryGetStore(archive, store, disposition));
        }
        EXPECT_EQ(results, expected);
        EXPECT_EQ(SavedContent(archive), content);
    }
}

TEST_F(MultipleAccounts, CreatingAStoreAnewRemovesTheOldOneAtOnce) {
    auto archive =
        OpenWith(kBackup, AccountWith(R"(<QORUserConfiguration Version="1.1">)"
                                      R"(<Configuration Name="C"/></QORUserConfiguration>)" +
                                      kList));
    const auto store = StoreOf(archive, TYPE_RV_STORE_CONFIG, ARC_CREATE_ALWAYS);
    EXPECT_EQ(Describe(*store), L"4 S-1-5-21-1-2-3=Host S-1-5-21-1-2-3-1001=Ann 2.0.0.0");
    EXPECT_THAT(ListedRecords(*store), IsEmpty());
    EXPECT_EQ(SavedContent(archive), AccountWith(kList));
}

TEST_F(MultipleAccounts, RemovingAStoreLeavesItsAccount) {
    const struct {
        TYPE_RV_ARCHIVE archive;
        TYPE_RV_STORE store;
        std::string content;
        ARC_RESULT withoutUserSid;
    } cases[] = {
        {kMigration, TYPE_RV_STORE_TSSPS, AccountWith("<QORTSSPsArchive/><QORTSSPsArchive/>"), 2},
        {kBackup, TYPE_RV_STORE_LINKAGELIST, AccountWith(kList + kList), 13},
        {kMigration, TYPE_RV_STORE_MIGDESTINFO, kDestination + AccountWith("") + kDestination, 0},
    };
    for (const auto& [type, storeType, content, withoutUserSid] : cases) {
        SCOPED_TRACE(storeType);
        auto archive = OpenWith(type, content);
        const auto store = StoreOf(archive, storeType, ARC_OPEN_EXISTING);
        EXPECT_EQ(archive->AddStore(*store), ARC_E_ALREADY_EXISTS);
        store->SetUserSid(L"");
        EXPECT_EQ(archive->LookupStore(*store), withoutUserSid);
        store->SetUserSid(kUserSid);
        EXPECT_EQ(archive->RemoveStore(*store), ARC_S_OK);
        EXPECT_EQ(archive->RemoveStore(*store), ARC_E_NOT_FOUND);
        EXPECT_EQ(SavedContent(archive), AccountWith(""));
    }
}

TEST_F(MultipleAccounts, ARefusedWriteLeavesTheDocumentAsItWas) {
    using Setter = void (CRVObject::*)(const std::wstring&);
    const struct {
        TYPE_RV_ARCHIVE archive;
        TYPE_RV_STORE store;
        Setter spoil;
        std::wstring text;
        std::string content = {};
    } cases[] = {
        {kBackup, TYPE_RV_STORE_CONFIG, &CRVObject::SetMachineName, kUnfitForXml},
        {kBackup, TYPE_RV_STORE_CONFIG, &CRVObject::SetUserName, kUnfitForXml},
        {kBackup, TYPE_RV_STORE_CONFIG, &CRVObject::SetUserSid, kUnfitForXml, AccountWith("")},
        {kBackup, TYPE_RV_STORE_CONFIG, &CRVObject::SetVersion, L"2.1"},
        {kBackup, TYPE_RV_STORE_LINKAGELIST, &CRVObject::SetUserName, kUnfitForXml},
        {kBackup, TYPE_RV_STORE_LINKAGELIST, &CRVObject::SetVersion, L"2", AccountWith(kList)},
        {kMigration, TYPE_RV_STORE_LINKAGELIST, &CRVObject::SetUserName, L"Not kept here"},
        {kMigration, TYPE_RV_STORE_MIGDESTINFO, &CRVObject::SetVersion, L"3.0"},
        {kMigration, TYPE_RV_STORE_MIGDESTINFO, &CRVObject::SetMachineName, kUnfitForXml,
         kDestination},
        {TYPE_RV_ARCHIVE_MIGRATION_INFO, TYPE_RV_STORE_MIGDESTINFO, &CRVObject::SetMachineName,
         kUnfitForXml, R"(<MachineSID Id="S-1-5-21-1-2-3"><Name>Host</Name></MachineSID>)"},
    };
    for (int row = 0; const auto& [type, storeType, spoil, text, content] : cases) {
        SCOPED_TRACE(row++);
        auto archive = OpenWith(type, content);
        const auto store = StoreOf(archive, storeType);
        store->SetVersion(L"2.0.0.1");
        std::invoke(spoil, *store, text);
        EXPECT_EQ(archive->SetStore(*store), ARC_E_INVALID_ARG);
        EXPECT_EQ(archive->GetVersion(), L"2.0.0.0");
        EXPECT_EQ(SavedContent(archive), content);
    }
}

TEST_F(MultipleAccounts, ALinkageListIsWrittenWithoutAVersion) {
    auto archive = OpenWith(kBackup, AccountWith("<QORTSSPsArchive/>"));
    const auto store = StoreOf(archive, TYPE_RV_STORE_LINKAGELIST);
    const Record<CRvArcLinkageListDataSet> list;
    Must(list->AddURI(L"R", L"uri"));
    Must(store->AddObject(list));
    Must(archive->AddStore(*store));
    Must(archive->SetStore(*store));
    EXPECT_EQ(SavedContent(archive), AccountWith("<QORTSSPsArchive/>" + kList));
}

TEST_F(MultipleAccounts, AMigrationHasOneDestinationWhateverSidIsAskedFor) {
    auto archive = OpenWith(kMigration);
    const auto store = DefaultStore(archive);
    EXPECT_EQ(Describe(*store), L"12 = = 2.0.0.0");
    Must(archive->AddStore(*store));
    store->SetMachineSid(L"D");
    store->SetMachineName(L"Far");
    Must(archive->SetStore(*store));
    EXPECT_EQ(SavedContent(archive),
              R"(<DestinationInfo><MachineSID Version="2.0.0.0" Id="D"><MProperties/>)"
              "<Name>Far</Name></MachineSID></DestinationInfo>");
    EXPECT_EQ(Describe(*StoreOf(archive, TYPE_RV_STORE_MIGDESTINFO, ARC_OPEN_EXISTING, L"M", L"U")),
              L"12 D=Far U= 2.0.0.0");
    Must(archive.CloseArchive());

    archive = OpenWith(kMigration, "<DestinationInfo><MachineSID/></DestinationInfo>");
    archive->SetMachineName(L"Own");
    EXPECT_THAT(ListedStores(archive), ElementsAre(L"12 S-1-5-21-1-2-3=Own = 2.0.0.0"));
}

TEST_F(MultipleAccounts, ClearingSparesTheAccountsStoresUnlessAllAreToGo) {
    const std::string stores = AccountWith("<QORTSSPsArchive/>");
    const std::string emptyDestination =
        R"(<DestinationInfo><MachineSID Version="2.0.0.0" Id="D"><MProperties/><Name/>)"
        "</MachineSID></DestinationInfo>";
    const struct {
        TYPE_RV_ARCHIVE archive;
        std::uint32_t mode;
        std::string before;
        std::string after;
    } cases[] = {
        {kBackup, ARC_CLEAR_DEFAULT_STORE, stores, stores},
        {kBackup, ARC_CLEAR_ALL_STORES, AccountWith("<QORTSSPsArchive/>" + kList), AccountWith("")},
        {kMigration, ARC_CLEAR_DEFAULT_STORE, kDestination + stores, stores + emptyDestination},
        {kMigration, ARC_CLEAR_ALL_STORES, kDestination + stores,
         AccountWith("") + emptyDestination},
        {kMigration, ARC_CLEAR_ALL_STORES, stores, AccountWith("")},
    };
    for (const auto& [type, mode, before, after] : cases) {
        EXPECT_EQ(OpenWith(type, before).ClearArchive(mode), ARC_S_OK) << before;
        EXPECT_EQ(Content(), after);
    }
}

}  // namespace
}  // namespace ZURARADir::test
