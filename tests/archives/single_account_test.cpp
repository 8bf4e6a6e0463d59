#include "tests/api/config_archive.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::FieldsAre;

using SingleAccountArchive = ConfigArchiveTest;

struct Kind {
    std::uint32_t code;
    std::string element;
    std::string context;
    int module;
    std::uint32_t store;
    std::string file;
};

const Kind kKinds[] = {
    {1, "QORTSSPsSysArchive", "SYSTEM", 1, 1, "TCSps.xml"},
    {2, "QORTSSPsArchive", "USER", 2, 1, "TSPps.xml"},
    {3, "QORTSSPsUsersArchive", "ALL_USER", 2, 1, "TSSUsersPs.xml"},
    {4, "QORTPMCryptoProvider", "SYSTEM", 3, 2, "TPMCPSys.xml"},
    {5, "QORTPMCryptoProvider", "USER", 3, 2, "TPMCP.xml"},
    {6, "QORTPMCryptokiToken", "USER", 4, 3, "TPMCK.xml"},
    {7, "QORFeature", "USER", 0, 5, "QORFeature.xml"},
    {8, "QORFeature", "SYSTEM", 0, 5, "QORFeatureSys.xml"},
    {9, "QORConfig", "USER", 0, 4, "QORConfig.xml"},
    {10, "QORConfig", "SYSTEM", 0, 4, "QORConfigSys.xml"},
    {11, "QORCertificatesStorage", "USER", 0, 6, "QORCertificates.xml"},
    {12, "QORCertificatesStorage", "SYSTEM", 0, 6, "QORCertificatesSys.xml"},
    {20, "QORMigrationDestInfo", "USER", 0, 12, ""},
    {25, "QORTPMStrongCryptoProvider", "USER", 3, 13, "TPMCPStrong.xml"},
    {60, "QORTrustDomainSyncData", "USER", 5, 4, "QORSyncData.xml"},
    {61, "QORTrustDomainPlatformSyncData", "SYSTEM", 5, 4, "QORSyncDataSys.xml"},
};

std::string NewFileOf(const Kind& kind) {
    const char* storageType = kind.context == "USER" ? "1" : kind.context == "SYSTEM" ? "2" : "4";
    return "<?xml version='1.0' encoding='UTF-8'?><" + kind.element +
           R"( xmlns:QorTcpa="urn:velmorin:corvexa:tcpa")"
           R"( xmlns:msdata="urn:schemas-microsoft-com:xml-msdata")"
           R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
           "<Control><Version>2.0.0.0</Version><ArchiveId>" +
           std::to_string(kind.code) + "</ArchiveId><ArchiveLabel/><ModuleId>" +
           std::to_string(kind.module) + "</ModuleId><StorageContext>" + kind.context +
           "</StorageContext><StorageType>" + storageType +
           "</StorageType><ArcThumbId>*</ArcThumbId></Control></" + kind.element + ">";
}

auto AccountOf(const CRVObject& object) {
    return std::tuple(object.GetMachineSid(), object.GetMachineName(), object.GetUserSid(),
                      object.GetUserName());
}

std::vector<std::wstring> MachineNamesIn(CRVArchive* archive) {
    CRVArcStoreIterator stores(archive);
    Must(stores.GetAllStores());
    std::vector<std::wstring> names;
    for (const CRVStore* store : *stores.operator->()) {
        names.push_back(store->GetMachineName());
    }
    return names;
}

/// An element of kMachine and one of kOtherMachine.
const std::string kOwn = R"(<MachineSID Id="S-1-5-21-1-1-1"><Name>own</Name></MachineSID>)";
const std::string kOther = R"(<MachineSID Id="S-1-5-21-2-2-2"><Name>other</Name></MachineSID>)";

TEST_F(SingleAccountArchive, EveryKindHasItsOwnFileStoreAndScope) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.code);
        const auto archive = manager.Open(TYPE_RV_ARCHIVE{kind.code}, path, ARC_ACCESS_READ_WRITE,
                                          ARC_CREATE_ALWAYS, kMachine, kOtherUser);
        EXPECT_EQ(Outline(ReadBytes(path)), NewFileOf(kind));

        archive->SetMachineName(L"machine");
        archive->SetUserName(L"user");
        const bool ofMachine = kind.context == "SYSTEM" && kind.code != 61;
        for (const std::uint32_t disposition : {ARC_OPEN_ALWAYS, ARC_OPEN_EXISTING}) {
            const auto store = DefaultStore(archive, disposition);
            EXPECT_EQ(store->GetStoreType(), kind.store);
            EXPECT_THAT(AccountOf(*store),
                        FieldsAre(kMachine, L"machine", ofMachine ? kMachine : kOtherUser,
                                  std::wstring(ofMachine ? L"" : L"user")));
            Must(archive->SetStore(*store));
        }
    }
}

TEST_F(SingleAccountArchive, DefaultFilesLieInTheFolderOfTheirScopeAndLocalSystemMustNameAUser) {
    if (!MachineIsDisposable()) {
        GTEST_SKIP() << "this would replace the machine's own archives";
    }
    const bool localSystem = Writer()->GetUserSid() == L"S-1-5-18";
    for (const Kind& kind : kKinds) {
        if (kind.file.empty()) {
            continue;
        }
        SCOPED_TRACE(kind.code);
        const TYPE_RV_ARCHIVE type{kind.code};
        const bool ofUser = kind.context == "USER";
        const fs::path file =
            manager.Open(type, L"", ARC_ACCESS_READ, ARC_OPEN_ALWAYS, L"", kOtherUser)->GetPath();
        EXPECT_THAT(file.generic_string(),
                    testing::EndsWith(std::string("/Velmorin/Corvexa 2.0/") +
                                      (ofUser ? "UserKeyData/" : "PlatformKeyData/") + kind.file));
        EXPECT_EQ(manager.TryOpen(type, L"", ARC_ACCESS_READ, ARC_OPEN_EXISTING), ARC_S_OK);
        EXPECT_TRUE(fs::remove(file));

        const bool refused = localSystem && ofUser && kind.code != 60;
        EXPECT_EQ(manager.TryOpen(type, L"", ARC_ACCESS_READ, ARC_OPEN_ALWAYS),
                  refused ? ARC_E_FAILED : ARC_S_OK);
        EXPECT_EQ(fs::remove(file), !refused);
    }
}

TEST_F(SingleAccountArchive, AStoreIsHandedOutAsTheDispositionSays) {
    const auto archive = Given(ConfigFile(kOwn));
    CRVStore unrelated;
    const auto refusal = [&](TYPE_RV_STORE type, std::uint32_t disposition,
                             const std::wstring& sid) {
        CRVStore* store = &unrelated;
        const ARC_RESULT result = archive->GetStore(store, type, 0, disposition, sid, L"");
        EXPECT_EQ(store, &unrelated);
        return result;
    };
    EXPECT_EQ(refusal(TYPE_RV_STORE_CONFIG, ARC_CREATE_NEW, kOtherMachine), ARC_E_INVALID_ARG);
    EXPECT_EQ(refusal(TYPE_RV_STORE_CONFIG, 5, kMachine), ARC_E_INVALID_ARG);
    EXPECT_EQ(refusal(TYPE_RV_STORE_FEATURE, ARC_CREATE_ALWAYS, kMachine), ARC_E_INVALID_ARG);
    EXPECT_EQ(refusal(TYPE_RV_STORE_CONFIG, ARC_OPEN_EXISTING, kOtherMachine), ARC_E_NOT_FOUND);
    EXPECT_EQ(refusal(TYPE_RV_STORE_CONFIG, ARC_OPEN_EXISTING, L"s-1-5-21-1-1-1"), ARC_E_NOT_FOUND);

    // The user that is asked for counts for a new store only.
    EXPECT_THAT(AccountOf(*StoreOf(archive, kOtherMachine, ARC_OPEN_ALWAYS, kOtherUser)),
                FieldsAre(kOtherMachine, L"", kOtherUser, L""));
    EXPECT_THAT(AccountOf(*StoreOf(archive, kMachine, ARC_OPEN_ALWAYS, kOtherUser)),
                FieldsAre(kMachine, L"own", archive->GetUserSid(), archive->GetUserName()));
    EXPECT_THAT(MachineNamesIn(archive), ElementsAre(L"own"));

    EXPECT_EQ(StoreOf(archive, kMachine, ARC_CREATE_ALWAYS)->GetMachineName(), L"");
    EXPECT_THAT(MachineNamesIn(archive), ElementsAre());
}

TEST_F(SingleAccountArchive, AStoreIsAddedOnceMovedToTheEndByAWriteAndRemoved) {
    auto archive = Given(ConfigFile());
    const auto store = DefaultStore(archive);
    store->SetMachineName(L"own");
    EXPECT_EQ(archive->LookupStore(*store), ARC_E_NOT_FOUND);
    EXPECT_EQ(archive->AddStore(*store), ARC_S_OK);
    EXPECT_EQ(archive->LookupStore(*store), ARC_S_OK);
    Must(archive->AddStore(*StoreOf(archive, kOtherMachine)));

    store->SetMachineName(L"renamed");
    EXPECT_EQ(archive->AddStore(*store), ARC_E_ALREADY_EXISTS);
    EXPECT_THAT(MachineNamesIn(archive), ElementsAre(L"own", L""));
    EXPECT_EQ(archive->SetStore(*store), ARC_S_OK);
    EXPECT_THAT(MachineNamesIn(archive), ElementsAre(L"", L"renamed"));

    EXPECT_EQ(archive->RemoveStore(*StoreOf(archive, kOtherMachine)), ARC_S_OK);
    EXPECT_EQ(archive->RemoveStore(*StoreOf(archive, kOtherMachine)), ARC_E_NOT_FOUND);
    SaveRecord(archive, Settings(L"A"));
    EXPECT_EQ(StoresIn(path), R"(<MachineSID Id="S-1-5-21-1-1-1" Version="2.0.0.0">)"
                              R"(<MProperties Modified="*" Flags="0" SRKVerify=""/>)"
                              R"(<Configuration Name="A"/><Name>renamed</Name></MachineSID>)");
}

TEST_F(SingleAccountArchive, OfTwoStoresWithOneSidTheLastIsReadAndTheFirstRemoved) {
    const auto archive = Given(ConfigFile(kOwn + kOther + Replaced(kOwn, "own", "twin")));
    const auto store = DefaultStore(archive);
    EXPECT_EQ(store->GetMachineName(), L"twin");
    store->SetMachineName(L"written");
    Must(archive->SetStore(*store));
    EXPECT_THAT(MachineNamesIn(archive), ElementsAre(L"other", L"twin", L"written"));
    Must(archive->RemoveStore(*store));
    EXPECT_THAT(MachineNamesIn(archive), ElementsAre(L"other", L"written"));
}

TEST_F(SingleAccountArchive, AStoreWithoutASidIsListedAsTheArchivesOwnButNeverFound) {
    const auto archive = Given(ConfigFile("<MachineSID/>"));
    archive->SetMachineName(L"here");
    CRVArcStoreIterator stores(archive);
    Must(stores.GetAllStores());
    const CRVStore& store = *stores->at(0);
    EXPECT_EQ(AccountOf(store), AccountOf(*archive));
    EXPECT_EQ(archive->LookupStore(store), ARC_E_NOT_FOUND);
    Must(archive->SetStore(store));
    EXPECT_THAT(MachineNamesIn(archive), ElementsAre(L"here", L"here"));
}

TEST_F(SingleAccountArchive, StoresInheritTheArchivesVersionAndRaiseIt) {
    auto archive = Given(Replaced(
        ConfigFile(kOwn + Replaced(kOther, " Id", R"( Version="1.1" Id)")), "2.0.0.0", "1.5.0.0"));
    EXPECT_EQ(StoreOf(archive, kMachine)->GetVersion(), L"1.5.0.0");
    EXPECT_EQ(StoreOf(archive, L"new")->GetVersion(), L"1.5.0.0");
    const auto store = StoreOf(archive, kOtherMachine);
    EXPECT_EQ(store->GetVersion(), L"1.1");

    const std::pair<const wchar_t*, const wchar_t*> writtenAndRecorded[] = {
        {L"1.2.0.0", L"1.5.0.0"},
        {L"2.0.0.9", L"2.0.0.9"},
        {L"2.0.0.A", L"2.0.0.A"},
        {L"2.0.0.5", L"2.0.0.A"},
    };
    for (const auto& [written, recorded] : writtenAndRecorded) {
        store->SetVersion(written);
        Must(archive->SetStore(*store));
        Must(archive.SaveArchive());
        EXPECT_EQ(Reader()->GetVersion(), recorded);
        EXPECT_EQ(StoreOf(Reader(), kOtherMachine)->GetVersion(), written);
    }
}

TEST_F(SingleAccountArchive, AWriteThatIsRefusedChangesNothing) {
    auto archive = Given(ConfigFile(kOwn + kOther));
    Must(archive.SaveArchive());
    const std::string before = ReadBytes(path);
    const std::function<void(CRVStore&)> flaws[] = {
        [](CRVStore& store) { store.SetVersion(L"2.1.0.0"); },
        [](CRVStore& store) { store.SetVersion(L"2"); },
        [](CRVStore& store) { store.SetVersion(L"2.0.0.5\x01"); },
        [](CRVStore& store) { store.SetMachineName(L"\x01"); },
        [](CRVStore& store) { store.SetMachineSid(L"\xD800"); },
        [](CRVStore& store) { store.SetStoreType(TYPE_RV_STORE_FEATURE); },
    };
    for (const auto& flaw : flaws) {
        SCOPED_TRACE(&flaw - flaws);
        const auto store = DefaultStore(archive);
        store->SetVersion(L"2.0.0.5");
        flaw(*store);
        EXPECT_EQ(archive->SetStore(*store), ARC_E_INVALID_ARG);
        Must(archive.SaveArchive());
        EXPECT_EQ(ReadBytes(path), before);
    }

    const auto foreign = DefaultStore(archive);
    foreign->SetStoreType(TYPE_RV_STORE_FEATURE);
    EXPECT_EQ(archive->LookupStore(*foreign), ARC_E_INVALID_ARG);
    EXPECT_EQ(archive->RemoveStore(*foreign), ARC_E_INVALID_ARG);
}

TEST_F(SingleAccountArchive, WhatTheLibraryDoesNotKnowSurvivesAChange) {
    const std::string beside = "<!-- beside --><Later a=\"1\">text</Later>";
    const std::string inStore = "<MProperties Modified=\"*\" Extra=\"2\"/><!-- store --><Later/>";
    const std::string record =
        R"(<Configuration Flags="3" Name="A"><!-- record --><ExtendedValue><x:y xmlns:x="urn:x"/>)"
        "</ExtendedValue></Configuration>";
    auto archive = Given(ConfigFile(R"(<MachineSID Id="S-1-5-21-1-1-1" Extra="1"><Name>n</Name>)" +
                                    record + inStore + "</MachineSID>" + beside));
    Settings settings(L"A");
    Must(DefaultStore(archive)->LookupObject(settings, TYPE_RV_FILLMODE_FROM_ARCHIVE));
    SaveRecord(archive, settings);
    EXPECT_EQ(StoresIn(path),
              beside + R"(<MachineSID Extra="1" Id="S-1-5-21-1-1-1" Version="2.0.0.0">)" + inStore +
                  record + "<Name>n</Name></MachineSID>");
}

}  // namespace
}  // namespace ZURARADir::test
