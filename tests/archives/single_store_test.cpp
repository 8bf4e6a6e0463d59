/*
 * Tests archive kinds that hold at most one store, mainly by comparing the XML that a save leaves
 * in the file. The first three tests loop over kKinds, which pairs an archive type with the store
 * type and the record that belong to it. Two further tests deal with tokens: the order in which
 * their parts are written, and tokens that lack a public key. The last group opens a backup
 * configuration from this process and from a child process at once, and checks what a save leaves
 * behind.
 */
#include "tests/archives/hand_written.h"
#include "tests/support/child_process.h"

namespace ZURARADir::test {
namespace {

using testing::ElementsAre;

const std::string kEncKey = R"(<TokenEncKey EncSchema="3">)" + kStoredA + "</TokenEncKey>";
const std::string kLabel = "<TokenLabel>Label</TokenLabel>";
const std::string kPubKey =
    "<TokenPubKey><TokenModulus>" + kStoredAbc + "</TokenModulus></TokenPubKey>";
const std::string kConfiguration =
    R"(<Configuration Note="kept"><ResourceURI ReferenceId="R">uri</ResourceURI></Configuration>)";

struct Kind {
    TYPE_RV_ARCHIVE archive;
    TYPE_RV_STORE store;
    std::string record;
};

// Two of the records carry a Note attribute. Comparing saved content with the record therefore
// also shows that such an attribute survives the trip through a store object.
const Kind kKinds[] = {
    {TYPE_RV_ARCHIVE_EMREC_TOKEN, TYPE_RV_STORE_TOKEN, kEncKey + kLabel + kPubKey},
    {TYPE_RV_ARCHIVE_GENERIC_TOKEN_PUBKEY, TYPE_RV_STORE_TOKEN_PUBKEY, kLabel + kPubKey},
    {TYPE_RV_ARCHIVE_PWDRESET_CODE, TYPE_RV_STORE_PWDRESET_CODE,
     "<UPRCode><DProperties/>" + kStoredAbc + "</UPRCode>"},
    {TYPE_RV_ARCHIVE_PWDRESET_USERDATA, TYPE_RV_STORE_PWDRESET_USERDATA,
     R"(<UPREnvK Note="kept"><Identifier>I</Identifier>)" + kStoredAbc + "</UPREnvK>"},
    {TYPE_RV_ARCHIVE_BACKUP_CONFIG, TYPE_RV_STORE_LINKAGELIST, kConfiguration},
};

// Besides handing back the result, this checks that the iterator holds one store on ARC_S_OK and
// none on any other result, so callers need to compare just the code.
ARC_RESULT TryGetAllStores(CRVArchive* archive) {
    CRVArcStoreIterator stores(archive);
    const ARC_RESULT result = stores.GetAllStores();
    EXPECT_EQ(stores->size(), result == ARC_S_OK ? 1U : 0U);
    return result;
}

using SingleStoreArchive = HandWrittenTest;

TEST_F(SingleStoreArchive, HasItsStoreWhileItHasItsRecord) {
    for (const auto& [type, storeType, record] : kKinds) {
        SCOPED_TRACE(type);
        // The record stands in the file twice, yet the archive shows a single store. One
        // RemoveStore must take both copies, since the content saved afterwards is empty.
        auto archive = OpenWith(type, record + record);
        // Neither L"Any" matches the SIDs in the file. The store is found all the same, and the
        // next two checks show that it reports the file's own SIDs.
        const auto store = StoreOf(archive, storeType, ARC_OPEN_EXISTING, L"Any", L"Any");
        EXPECT_EQ(store->GetMachineSid(), kMachineSid);
        EXPECT_EQ(store->GetUserSid(), kUserSid);
        EXPECT_EQ(TryGetAllStores(archive), ARC_S_OK);
        EXPECT_EQ(archive->AddStore(*store), ARC_E_ALREADY_EXISTS);

        EXPECT_EQ(archive->RemoveStore(*store), ARC_S_OK);
        EXPECT_EQ(archive->RemoveStore(*store), ARC_E_NOT_FOUND);
        EXPECT_EQ(archive->LookupStore(*store), ARC_E_NOT_FOUND);
        EXPECT_EQ(TryGetStore(archive, 0, ARC_OPEN_EXISTING), ARC_E_NOT_FOUND);
        EXPECT_EQ(TryGetAllStores(archive), ARC_E_NOT_FOUND);
        // Taken while the archive has no record, so this store is empty. Setting it at the end of
        // the loop body must clear the record again.
        const auto empty = DefaultStore(archive);
        EXPECT_EQ(SavedContent(archive), "");

        // The store object outlives its removal from the archive and still carries the record.
        // Adding it back yields one copy, although the file began with two.
        EXPECT_EQ(archive->AddStore(*store), ARC_S_OK);
        EXPECT_EQ(archive->SetStore(*store), ARC_S_OK);
        EXPECT_EQ(SavedContent(archive), record);
        EXPECT_EQ(archive->SetStore(*empty), ARC_S_OK);
        EXPECT_EQ(SavedContent(archive), "");
    }
}

TEST_F(SingleStoreArchive, RefusesAnotherKindANewerVersionAndCreatingAnew) {
    for (const auto& [type, storeType, record] : kKinds) {
        SCOPED_TRACE(type);
        // This store comes from an archive without a record. If one of the refused SetStore calls
        // below took effect, the record would vanish from the saved content.
        const auto store = DefaultStore(OpenWith(type));
        auto archive = OpenWith(type, record);
        EXPECT_EQ(TryGetStore(archive, storeType, ARC_CREATE_ALWAYS), ARC_E_INVALID_ARG);
        EXPECT_EQ(TryGetStore(archive, storeType + 1, ARC_OPEN_ALWAYS), ARC_E_INVALID_ARG);
        store->SetVersion(L"3.0.0.0");
        EXPECT_EQ(archive->SetStore(*store), ARC_E_INVALID_ARG);
        // The version goes back to an acceptable one before the type is changed, so the second
        // refusal can come from the type alone.
        store->SetVersion(L"2.0.0.1");
        store->SetStoreType(TYPE_RV_STORE_FEATURE);
        EXPECT_EQ(archive->SetStore(*store), ARC_E_INVALID_ARG);
        // The lookup succeeds although the store now has a foreign type, so unlike SetStore it
        // does not refuse on that ground.
        EXPECT_EQ(archive->LookupStore(*store), ARC_S_OK);
        EXPECT_EQ(SavedContent(archive), record);
        EXPECT_EQ(archive->GetVersion(), L"2.0.0.0");

        store->SetStoreType(storeType);
        Must(archive->SetStore(*store));
        EXPECT_EQ(archive->GetVersion(), L"2.0.0.1");
    }
}

TEST_F(SingleStoreArchive, IsClearedOfItsRecordButHasNoListOfStoresToClearWithoutOne) {
    for (const Kind& kind : kKinds) {
        for (const std::uint32_t mode : {ARC_CLEAR_DEFAULT_STORE, ARC_CLEAR_ALL_STORES}) {
            SCOPED_TRACE(testing::Message() << kind.archive << ", mode " << mode);
            auto archive = OpenWith(kind.archive, kind.record);
            EXPECT_EQ(archive.ClearArchive(mode), ARC_S_OK);
            // No SaveArchive call stands between the clearing and this check, so ClearArchive
            // itself has to bring the change to the file.
            EXPECT_EQ(Content(), "");
            // The archive is empty by now. Clearing the default store again succeeds, while
            // clearing all stores fails for want of a store to list.
            EXPECT_EQ(archive.ClearArchive(mode),
                      mode == ARC_CLEAR_ALL_STORES ? ARC_E_FAILED : ARC_S_OK);
        }
    }
}

TEST_F(SingleStoreArchive, WritesATokenInItsOwnOrderAndLeavesItsProperties) {
    auto archive = OpenWith(TYPE_RV_ARCHIVE_PWDRESET_TOKEN, "<TProperties/>");
    const Record<CRvArcTokenDataSet> token;
    // The parts are set as public key, label, encrypted key, but are expected in the file in the
    // reverse order and behind the existing TProperties.
    Must(token->SetTokenPubKey(kAbc.data(), 3));
    Must(token->SetTokenLabel(L"Label"));
    Must(token->SetTokenEncKey(kA.data(), 1, 3));
    SaveRecord(archive, token);
    EXPECT_EQ(Content(), "<TProperties/>" + kEncKey + kLabel + kPubKey);

    Must(token->RemoveTokenEncKey());
    SaveRecord(archive, token);
    EXPECT_EQ(Content(), "<TProperties/>" + kLabel + kPubKey);
}

TEST_F(SingleStoreArchive, FindsATokenWithoutAPublicKeyButDoesNotHandItOut) {
    // None of these remnants contains a TokenPubKey. Opening or listing the store then reports
    // ARC_E_NOT_FOUND, yet AddStore still sees the remnant as an existing store and RemoveStore
    // can delete it.
    for (const std::string& remnant : {kLabel, kEncKey, std::string("<TProperties/>")}) {
        SCOPED_TRACE(remnant);
        auto archive = OpenWith(TYPE_RV_ARCHIVE_GENERIC_TOKEN, remnant);
        EXPECT_EQ(TryGetStore(archive, 0, ARC_OPEN_EXISTING), ARC_E_NOT_FOUND);
        EXPECT_EQ(TryGetAllStores(archive), ARC_E_NOT_FOUND);
        const auto store = DefaultStore(archive);
        EXPECT_EQ(archive->AddStore(*store), ARC_E_ALREADY_EXISTS);
        EXPECT_EQ(archive->RemoveStore(*store), ARC_S_OK);
        EXPECT_EQ(SavedContent(archive), "");
    }
}

/// Says what an open to read gives, as a backup configuration and as whatever the file is.
const Role kConfigurationReader("backup-configuration-reader", [](const Arguments& arguments) {
    const Manager manager;
    const std::wstring path = std::filesystem::path(arguments.at(0)).wstring();
    // The order of these types fixes the order of the answers: first the result for the known
    // kind, then the one for an unknown kind.
    for (const auto type : {TYPE_RV_ARCHIVE_BACKUP_CONFIG, TYPE_RV_ARCHIVE_UNKNOWN}) {
        Say(std::to_string(manager.TryOpen(type, path, ARC_ACCESS_READ, ARC_OPEN_EXISTING)));
    }
    return 0;
});

class BackupConfiguration : public HandWrittenTest {
protected:
    std::vector<std::string> ResultsOfAnotherProcess() const {
        ChildProcess reader(kConfigurationReader, {std::filesystem::path(path).string()});
        // Two Receive calls match the two answers of the role. Braced initializers are evaluated
        // from left to right, so the results keep the order in which the child said them.
        const std::vector results = {reader.Receive().value(), reader.Receive().value()};
        EXPECT_EQ(reader.Wait(), 0);
        return results;
    }
};

TEST_F(BackupConfiguration, AdmitsOnlyReadersOfItsOwnKindWhileAWriterHoldsIt) {
    auto writer = manager.OpenToWrite(TYPE_RV_ARCHIVE_BACKUP_CONFIG, path);
    // The writer lets the child open the file as a backup configuration but not as an unknown
    // kind. Once this process holds just a reader, both opens give "0".
    EXPECT_THAT(ResultsOfAnotherProcess(), ElementsAre("0", "19"));
    Must(writer.CloseArchive());

    const auto reader = manager.OpenToRead(path);
    EXPECT_THAT(ResultsOfAnotherProcess(), ElementsAre("0", "0"));
    // The reader from above is still open here, so this also shows that a reader blocks neither a
    // new writer nor its save.
    writer = manager.OpenToWrite(TYPE_RV_ARCHIVE_BACKUP_CONFIG, path);
    EXPECT_EQ(writer.SaveArchive(), ARC_S_OK);
}

TEST_F(BackupConfiguration, AShorterSaveLeavesNothingOfTheLongerOne) {
    auto archive = manager.OpenToWrite(TYPE_RV_ARCHIVE_BACKUP_CONFIG, path);
    // The bytes of the newly created archive are the baseline. The final comparison covers the
    // whole file, so a tail left over from the longer save would show.
    const std::string empty = ReadBytes(path);
    const Record<CRvArcLinkageListDataSet> list;
    Must(list->AddURI(L"R", L"uri"));
    SaveRecord(archive, list);
    // The list is built in code and has no Note attribute, so that part is cut from the expected
    // text.
    EXPECT_EQ(Content(), Replaced(kConfiguration, R"( Note="kept")", ""));

    Must(list->RemoveURI(L"R"));
    SaveRecord(archive, list);
    EXPECT_EQ(ReadBytes(path), empty);
}

TEST_F(BackupConfiguration, CannotBeSavedByAReader) {
    OpenWith(TYPE_RV_ARCHIVE_BACKUP_CONFIG, kConfiguration);
    const std::string before = ReadBytes(path);
    auto archive = manager.OpenToRead(path);
    // A reader may change its archive in memory. The refusal comes at the save, which must leave
    // the bytes of the file as they were.
    Must(archive->RemoveStore(*DefaultStore(archive)));
    EXPECT_EQ(archive.SaveArchive(), ARC_E_FAILED);
    EXPECT_EQ(ReadBytes(path), before);
}

}  // namespace
}  // namespace ZURARADir::test
