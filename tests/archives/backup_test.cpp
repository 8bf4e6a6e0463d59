#include <cstdlib>
#include <map>

#include "tests/archives/hand_written.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kValueAttribute = 0x11;

/// The archive in which a user keeps each kind of store.
const std::map<TYPE_RV_STORE, TYPE_RV_ARCHIVE> kHomes = {
    {TYPE_RV_STORE_TSSPS, TYPE_RV_ARCHIVE_TSSPS_USER},
    {TYPE_RV_STORE_TPMCP, TYPE_RV_ARCHIVE_TPMCP_USER},
    {TYPE_RV_STORE_TPMCK, TYPE_RV_ARCHIVE_TPMCK_USER},
    {TYPE_RV_STORE_CONFIG, TYPE_RV_ARCHIVE_CONFIG_USER},
    {TYPE_RV_STORE_FEATURE, TYPE_RV_ARCHIVE_FEATURE_USER},
    {TYPE_RV_STORE_CAPICERT, TYPE_RV_ARCHIVE_CAPICERT_USER},
    {TYPE_RV_STORE_LINKAGELIST, TYPE_RV_ARCHIVE_BACKUP_CONFIG},
    {TYPE_RV_STORE_TPMCP_STRONG, TYPE_RV_ARCHIVE_TPMCP_STRONG},
};

/// A record for a store of that kind, with the text in its key and in its values.
CRVDataRecord RecordFor(TYPE_RV_STORE type, const std::wstring& text) {
    if (type == TYPE_RV_STORE_TSSPS) {
        Record<CRvArcTssPsKeyDataSet> key(text);
        Must(key->SetBinaryKeyData(3, kAbc.data()));
        return key;
    }
    if (type == TYPE_RV_STORE_TPMCK) {
        Record<CRvArcTpmckCertificateDataSet> certificate(text);
        Must(certificate->SetAttribute(kValueAttribute, kAbc.data(), 3));
        return certificate;
    }
    if (type == TYPE_RV_STORE_CONFIG) {
        Record<CRvArcConfigDataSet> settings(text);
        Must(settings->SetValueString(text, text, text));
        return settings;
    }
    if (type == TYPE_RV_STORE_FEATURE) {
        Record<CRvArcFeatureMigrationTicketsDataSet> tickets;
        Must(tickets->AddTicket(text, kAbc.data(), 3, text, text, text, kA.data(), 1));
        return tickets;
    }
    if (type == TYPE_RV_STORE_CAPICERT) {
        Record<CRvArcCapiCertDataSet> certificates(text);
        Must(certificates->SetCertificate(text, kAbc.data(), 3));
        return certificates;
    }
    if (type == TYPE_RV_STORE_LINKAGELIST) {
        Record<CRvArcLinkageListDataSet> list;
        Must(list->AddURI(text, text));
        return list;
    }
    Record<CRvArcTpmcpContainerDataSet> container(text);
    Must(container->AddKey(1, type, text, true));
    return container;
}

/// Two users on each of two machines, whose stores go into one archive and come back from it.
class AccountsInTransit : public HandWrittenTest {
protected:
    void Collect(CRVArchive* carrier, bool withLinkageLists) {
        for (const std::wstring machine : {L"S-1-5-21-1-1-1", L"S-1-5-21-2-2-2"}) {
            for (const std::wstring& user : {machine + L"-1001", machine + L"-1002"}) {
                for (const auto& [type, home] : kHomes) {
                    if (type != TYPE_RV_STORE_LINKAGELIST || withLinkageLists) {
                        const std::wstring file = HomePath(L"own", user, type);
                        CreateHome(type, file, machine, user);
                        const auto own = manager.Open(home, file, ARC_ACCESS_READ,
                                                      ARC_OPEN_EXISTING, machine, user);
                        Must(carrier->AddStore(*DefaultStore(own, ARC_OPEN_EXISTING)));
                    }
                }
            }
        }
    }

    /// Every store finds its way home by its own kind and account.
    void RestoreAndCompare(CRVArchive* carrier, std::size_t expectedStores) {
        CRVArcStoreIterator stores(carrier);
        Must(stores.GetAllStores());
        for (const CRVStore* store : *stores.operator->()) {
            if (const auto home = kHomes.find(store->GetStoreType()); home != kHomes.end()) {
                auto archive = manager.OpenToWrite(
                    home->second, HomePath(L"restored", store->GetUserSid(), home->first));
                Must(archive->AddStore(*store));
                Must(archive.SaveArchive());
            }
        }
        const auto names = FileNames(Folder() / "own");
        EXPECT_EQ(names.size(), expectedStores);
        ASSERT_EQ(FileNames(Folder() / "restored"), names);
        for (const std::string& name : names) {
            EXPECT_EQ(StoreIn(Folder() / "restored" / name), StoreIn(Folder() / "own" / name));
        }
    }

private:
    std::wstring HomePath(const std::wstring& folder, const std::wstring& user,
                          TYPE_RV_STORE type) const {
        return PathOf(folder + L'/' + user + L'_' + std::to_wstring(type) + L".xml");
    }

    void CreateHome(TYPE_RV_STORE type, const std::wstring& file, const std::wstring& machine,
                    const std::wstring& user) const {
        auto archive = manager.Open(kHomes.at(type), file, ARC_ACCESS_READ_WRITE, ARC_CREATE_NEW,
                                    machine, user);
        const auto store = DefaultStore(archive);
        store->SetMachineName(L"Host of " + machine);
        Must(store->SetBindingData(3, kAbc.data(), 0));
        Must(store->AddObject(RecordFor(type, user)));
        Must(archive->AddStore(*store));
        Must(archive.SaveArchive());
    }

    /// The bytes behind the control data, stamps included, with a machine's attributes in one
    /// order.
    static std::string StoreIn(const fs::path& file) {
        static const std::regex kVersionFirst(R"(<MachineSID( Version="[^"]*")( Id="[^"]*"))");
        const std::string bytes = ReadBytes(file);
        return std::regex_replace(bytes.substr(bytes.find("</Control>")), kVersionFirst,
                                  "<MachineSID$2$1");
    }
};

TEST_F(AccountsInTransit, ComeBackUnchangedFromABackup) {
    auto backup = manager.OpenToWrite(TYPE_RV_ARCHIVE_BACKUP_SYSTEM, path);
    Collect(backup, true);
    Must(backup.SaveArchive());
    Must(backup.CloseArchive());
    RestoreAndCompare(manager.OpenToRead(path), 4 * 8);
}

TEST_F(AccountsInTransit, ComeBackUnchangedFromAMigrationThatNamesItsDestination) {
    auto offer = manager.Open(TYPE_RV_ARCHIVE_MIGRATION_INFO, PathOf(L"offer.xml"),
                              ARC_ACCESS_READ_WRITE, ARC_CREATE_NEW, kMachineSid);
    const Record<CRvArcMigDestInfoDataSet> offered;
    Must(offered->SetDestPublicKey(kAbc.data(), 3, L"K1"));
    SaveRecord(offer, offered);

    auto migration = manager.OpenToWrite(TYPE_RV_ARCHIVE_MIGRATION, path);
    Must(migration->AddStore(*DefaultStore(offer, ARC_OPEN_EXISTING)));
    Collect(migration, false);
    Must(migration.SaveArchive());
    Must(migration.CloseArchive());

    migration = manager.OpenToRead(path);
    RestoreAndCompare(migration, 4 * 7);
    const auto destination = DefaultStore(migration, ARC_OPEN_EXISTING);
    EXPECT_EQ(destination->GetMachineSid(), kMachineSid);
    Blob key;
    std::wstring uuid;
    Must(RecordIn<CRvArcMigDestInfoDataSet>(*destination)
             ->GetDestPublicKey(key.data, key.length, uuid));
    EXPECT_EQ(key.Value(), kAbc);
    EXPECT_EQ(uuid, L"K1");
}

const std::wstring kWideText = L"\U0001F511 Schl\u00FCssel <&\"\r\n\t\U00020BB7\U0010FFFD";

/// What each build wrote in the test below. To renew one, run that test with
/// QORRVARC_TEST_KEEP_BACKUP set to the file.
const std::string kBackups[] = {"archives/fixtures/backup_from_linux.xml",
                                "archives/fixtures/backup_from_windows.xml"};

std::string WithoutStampsAndIdentifier(const std::string& xml) {
    static const std::regex kVarying(R"((Modified=")[-0-9T:.]{23}|(<ArcThumbId>)[-0-9A-F]{36})");
    return std::regex_replace(xml, kVarying, "$1$2");
}

using BackupOfEitherSystem = HandWrittenTest;

TEST_F(BackupOfEitherSystem, IsWhatThisOneWrites) {
    auto backup = manager.OpenToWrite(TYPE_RV_ARCHIVE_BACKUP_USER, path);
    for (const auto& [type, home] : kHomes) {
        const auto store = StoreOf(backup, type, ARC_OPEN_ALWAYS, kMachineSid, kUserSid);
        store->SetMachineName(L"Host " + kWideText);
        store->SetUserName(L"User " + kWideText);
        Must(store->AddObject(RecordFor(type, kWideText)));
        Must(backup->AddStore(*store));
    }
    Must(backup.SaveArchive());
    const std::string written = ReadBytes(path);
    if (const char* keep = std::getenv("QORRVARC_TEST_KEEP_BACKUP")) {
        WriteBytes(keep, written);
    }

    EXPECT_THAT(written, testing::HasSubstr("<Name>User \xF0\x9F\x94\x91 Schl\xC3\xBCssel"));
    for (const std::string& name : kBackups) {
        EXPECT_EQ(WithoutStampsAndIdentifier(written), WithoutStampsAndIdentifier(Fixture(name)))
            << name;
    }
}

TEST_F(BackupOfEitherSystem, IsReadByThisOneAndSavedAsItWas) {
    for (const std::string& name : kBackups) {
        SCOPED_TRACE(name);
        WriteBytes(path, Fixture(name));
        auto backup = manager.OpenToRead(path);
        const auto storeOf = [&](TYPE_RV_STORE type) {
            return StoreOf(backup, type, ARC_OPEN_EXISTING, kMachineSid, kUserSid);
        };
        for (const auto& [type, home] : kHomes) {
            const auto store = storeOf(type);
            EXPECT_EQ(store->GetMachineName(), L"Host " + kWideText);
            EXPECT_EQ(store->GetUserName(), L"User " + kWideText);
            EXPECT_EQ(store->AddObject(RecordFor(type, kWideText)), ARC_E_ALREADY_EXISTS) << type;
        }

        std::wstring value;
        Must(RecordIn<CRvArcConfigDataSet>(*storeOf(TYPE_RV_STORE_CONFIG), kWideText)
                 ->QueryValueString(kWideText, kWideText, value));
        EXPECT_EQ(value, kWideText);
        Blob certificate;
        Must(RecordIn<CRvArcCapiCertDataSet>(*storeOf(TYPE_RV_STORE_CAPICERT), kWideText)
                 ->GetCertificate(kWideText, certificate.data, certificate.length));
        EXPECT_EQ(certificate.Value(), kAbc);

        Must(backup.SaveArchive());
        EXPECT_EQ(ReadBytes(path), Fixture(name));
    }
}

}  // namespace
}  // namespace ZURARADir::test
