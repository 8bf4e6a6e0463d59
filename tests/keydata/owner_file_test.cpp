/*
 * Checks an archive that is a single file of TPM owner data and that refuses a store of TSS keys.
 * Each test turns the sample's file into an archive, acts on it or on its default store, and
 * compares result codes and, after a save, the text of the file. The expected texts are worked out
 * anew for each test from the sample's content.
 */
#include "tests/keydata/key_data_fixture.h"

namespace ZURARADir::test {
namespace {

class OwnerFile : public KeyDataTest {
protected:
    ARC_RESULT TryGetStore(CRVArchive* archive, TYPE_RV_STORE type,
                           std::uint32_t disposition) const {
        CRVStore* store = nullptr;
        const ARC_RESULT result =
            archive->GetStore(store, type, ARC_ACCESS_READ, disposition, L"S-1-5-21-7-8-9", L"");
        // A store must come out exactly when the call succeeds, so a failure that still hands one
        // over is caught here for every caller.
        EXPECT_EQ(StorePtr(store) != nullptr, result == ARC_S_OK);
        return result;
    }

    const SampleFile& file = kOwnerData.file;
    const std::string whole = file.Content();
    // Built from whole, which is built from file, so the three must stay declared in this order.
    const std::string withoutValue = Replaced(whole, "<ownerAuth>+/8BAgM=</ownerAuth>", "");
};

TEST_F(OwnerFile, StartsWithTheNoticeAndNoStore) {
    CRVArcArchiveWrapper archive = Create(file);
    EXPECT_EQ(Content(file), whole.substr(0, whole.find("<tpmOwnerData")) +
                                 "<tpmOwnerData><Control/></tpmOwnerData>");
    EXPECT_EQ(CRVArcStoreIterator(archive).GetAllStores(), ARC_E_NOT_FOUND);
    EXPECT_EQ(TryGetStore(archive, TYPE_RV_STORE_OWNERDATA, ARC_OPEN_EXISTING), ARC_E_NOT_FOUND);

    const StorePtr store = DefaultStore(archive);
    Must(store->AddObject(kOwnerData.filled()));
    // So far the object is in the store alone; the archive learns of it with AddStore.
    EXPECT_EQ(archive->LookupStore(*store), ARC_E_NOT_FOUND);
    EXPECT_EQ(archive->AddStore(*store), ARC_S_OK);
    EXPECT_EQ(archive->AddStore(*store), ARC_E_ALREADY_EXISTS);

    CRVArcStoreIterator stores(archive);
    Must(stores.GetAllStores());
    ASSERT_EQ(stores->size(), 1u);
    EXPECT_THAT(AllFields(*stores->front()), testing::ElementsAre(kOwnerData.fields));
}

TEST_F(OwnerFile, HasTheNoticeOnceHoweverOftenItIsSaved) {
    // The extra comment before the document element is gone after saving, and the second save
    // would show a notice that is added each time.
    CRVArcArchiveWrapper archive =
        Load(file, Replaced(whole, "<tpmOwnerData", "<!-- another --><tpmOwnerData"));
    Must(archive.SaveArchive());
    Must(archive.SaveArchive());
    EXPECT_EQ(Content(file), whole);
}

TEST_F(OwnerFile, NeedsItsExtensionAndItsDocumentElement) {
    const auto open = [&](const std::wstring& path) {
        return manager.TryOpen(file.type, path, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS);
    };
    // The extension is right here and the document element is that of a key archive; the next path
    // fails although nothing but its extension differs from the sample's name.
    WriteBytes(PathOf(L"keys.tpm"), kTssKey.file.Content());
    EXPECT_EQ(open(PathOf(L"keys.tpm")), ARC_E_INVALID_ARCHIVE);
    EXPECT_EQ(open(PathOf(L"owner.xml")), ARC_E_INVALID_ARCHIVE);
    EXPECT_EQ(open(L""), ARC_E_INVALID_ARG);
    EXPECT_EQ(open(PathOf(L"OWNER.TPM")), ARC_S_OK);
}

TEST_F(OwnerFile, MakesUpTheControlDataThatItLacks) {
    const CRVArcArchiveWrapper archive = Load(file, whole);
    Record<CRvArcControlDataSet> control;
    Must(archive->LookupObject(control, TYPE_RV_FILLMODE_FROM_ARCHIVE));
    TYPE_RV_ARCHIVE type = TYPE_RV_ARCHIVE_UNKNOWN;
    Must(control->GetArchiveType(type));
    EXPECT_EQ(type, TYPE_RV_ARCHIVE_OWNER_DATA);
    EXPECT_EQ(archive->GetVersion(), L"2.0.0.0");

    // The file has no version to pass on.
    EXPECT_EQ(DefaultStore(archive)->GetVersion(), L"1.0.0.0");
}

TEST_F(OwnerFile, RefusesOtherStoresAndStaysAsItWas) {
    const StorePtr ofKeys = StoreIn(kTssKey.file);
    CRVArcArchiveWrapper archive = Load(file, whole);
    EXPECT_EQ(TryGetStore(archive, TYPE_RV_STORE_OWNERDATA, ARC_OPEN_EXISTING), ARC_S_OK);
    // Refused even for the type that the archive holds: here the disposition is at fault, in the
    // next call the type.
    EXPECT_EQ(TryGetStore(archive, TYPE_RV_STORE_OWNERDATA, ARC_CREATE_ALWAYS), ARC_E_INVALID_ARG);
    EXPECT_EQ(TryGetStore(archive, TYPE_RV_STORE_TSSPS, ARC_OPEN_ALWAYS), ARC_E_INVALID_ARG);
    EXPECT_EQ(archive->SetStore(*ofKeys), ARC_E_INVALID_ARG);

    const StorePtr tooNew = DefaultStore(archive);
    Must(tooNew->SetObject(kOwnerData.replacement()));
    tooNew->SetVersion(L"2.1.0.0");
    EXPECT_EQ(archive->SetStore(*tooNew), ARC_E_INVALID_ARG);
    Must(archive.SaveArchive());
    EXPECT_EQ(Content(file), whole);
}

TEST_F(OwnerFile, WritingReplacesEverythingAndRemovingOnlyTheValue) {
    // Adds an attribute and an element that whole lacks. SetStore drops both, while RemoveStore
    // further down takes out just the ownerAuth element.
    CRVArcArchiveWrapper archive =
        Load(file, Replaced(whole, "><tpmInfo", R"( other="1"><other/><tpmInfo)"));
    const StorePtr store = DefaultStore(archive);
    Must(store->SetObject(kOwnerData.filled()));
    Must(archive->SetStore(*store));
    Must(archive.SaveArchive());
    EXPECT_EQ(Content(file), whole);

    EXPECT_EQ(archive->RemoveStore(*store), ARC_S_OK);
    EXPECT_EQ(archive->RemoveStore(*store), ARC_E_NOT_FOUND);
    Must(archive.SaveArchive());
    Must(archive.CloseArchive());
    EXPECT_EQ(Content(file), withoutValue);

    // The store still has its object after RemoveStore on the archive, and a blank record is
    // enough to remove it.
    Must(store->RemoveObject(kOwnerData.blank()));
    EXPECT_EQ(Saved(file, *store), withoutValue);
}

}  // namespace
}  // namespace ZURARADir::test
