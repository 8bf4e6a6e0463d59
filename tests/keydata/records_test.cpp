/*
 * Takes every kind of data set through its life in a store and compares the library's reading and
 * writing with hand-written archives. The parameterized tests run once for each sample and pass
 * each change through the file, so that they see what was saved and not what was in memory. Other
 * tests read whole fixtures, rebuild them from the samples' setters, and pin down what the getters
 * of a new record answer. The expected answers come from the samples, which must therefore match
 * the fixtures.
 */
#include "tests/keydata/key_data_fixture.h"

namespace ZURARADir::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EveryKeyDataKind : public KeyDataTest, public testing::WithParamInterface<const Sample*> {
protected:
    /// Changes the store in the file, and gives it as it is read from there afterwards.
    StorePtr After(ARC_RESULT (CRVStore::*change)(const CRVDataRecord&),
                   const CRVDataRecord& record) const {
        // Opens the file if there is one and makes it otherwise, so successive calls within a test
        // build on each other.
        CRVArcArchiveWrapper archive =
            manager.Open(sample.file.type, PathOf(sample.file.name), ARC_ACCESS_READ_WRITE,
                         ARC_OPEN_ALWAYS, kMachineSid);
        const StorePtr store = DefaultStore(archive);
        Must((*store.*change)(record));
        // The change is in the store alone until SetStore hands it to the archive and SaveArchive
        // writes the file.
        Must(archive->SetStore(*store));
        Must(archive.SaveArchive());
        Must(archive.CloseArchive());
        return DefaultStore(Reopen(sample.file));
    }

    // A reference to the global sample and not a copy, because HasThePrimaryKeyOfItsKind compares
    // its address.
    const Sample& sample = *GetParam();
};

INSTANTIATE_TEST_SUITE_P(, EveryKeyDataKind, kEverySample, testing::PrintToStringParamName());

TEST_P(EveryKeyDataKind, IsAddedFoundListedReplacedAndRemoved) {
    StorePtr store = After(&CRVStore::AddObject, sample.filled());
    // The key or the kind decides, not the values: the replacement holds other values and is
    // refused all the same. This touches the store in memory, not the file.
    EXPECT_EQ(store->AddObject(sample.replacement()), ARC_E_ALREADY_EXISTS);
    EXPECT_EQ(FieldsOf(Find(*store, sample)), sample.fields);
    EXPECT_THAT(AllFields(*store), ElementsAre(sample.fields));

    store = After(&CRVStore::SetObject, sample.replacement());
    EXPECT_THAT(AllFields(*store), ElementsAre(FieldsOf(sample.replacement())));

    // Filling a record leaves nothing of what it held, and the other mode all of it.
    CRVDataRecord record = sample.filled();
    // This mode just tells that the record is there. The store holds the replacement by now, while
    // the record still shows the sample's values.
    EXPECT_EQ(store->LookupObject(record, TYPE_RV_FILLMODE_NONE), ARC_S_OK);
    EXPECT_EQ(FieldsOf(record), sample.fields);
    EXPECT_EQ(store->LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE), ARC_S_OK);
    EXPECT_EQ(FieldsOf(record), FieldsOf(sample.replacement()));

    // The record has the sample's values and the store those of the replacement, so removal cannot
    // depend on equal values.
    record = sample.filled();
    store = After(&CRVStore::RemoveObject, record);
    EXPECT_THAT(AllFields(*store), IsEmpty());
    EXPECT_EQ(store->LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE), ARC_E_NOT_FOUND);
    EXPECT_EQ(store->RemoveObject(record), ARC_E_NOT_FOUND);
    // The failed lookup must not have cleared the record, even in the mode that fills it.
    EXPECT_EQ(FieldsOf(record), sample.fields);
}

using HandWrittenArchives = KeyDataTest;

TEST_F(HandWrittenArchives, AreReadAndEqualWhatTheLibraryWrites) {
    const struct {
        std::vector<const Sample*> inFile;
        // The order in which a store lists the records, which may differ from the file: the
        // default container is second in the file and listed first.
        std::vector<const Sample*> listed;
        TYPE_RV_STORE type;
    } cases[] = {
        {{&kTssKey}, {&kTssKey}, TYPE_RV_STORE_TSSPS},
        {{&kContainer, &kDefaultContainer}, {&kDefaultContainer, &kContainer}, TYPE_RV_STORE_TPMCP},
        {{&kCommonKey, &kTokenData, &kTokenCertificate, &kTokenKey},
         {&kTokenKey, &kTokenCertificate, &kTokenData, &kCommonKey},
         TYPE_RV_STORE_TPMCK},
        {{&kCertificateStore}, {&kCertificateStore}, TYPE_RV_STORE_CAPICERT},
        {{&kOwnerData}, {&kOwnerData}, TYPE_RV_STORE_OWNERDATA},
    };
    for (const auto& [inFile, listed, type] : cases) {
        const SampleFile& file = inFile.front()->file;
        SCOPED_TRACE(file.fixture);
        // Reads the fixture as it is, while the comparison at the end of the loop uses its
        // outline.
        const StorePtr read = StoreIn(file, Fixture(file.fixture));
        EXPECT_EQ(read->GetStoreType(), type);
        std::vector<Fields> expected;
        for (const Sample* sample : listed) {
            EXPECT_EQ(FieldsOf(Find(*read, *sample)), sample->fields);
            expected.push_back(sample->fields);
        }
        EXPECT_EQ(AllFields(*read), expected);

        const StorePtr made = DefaultStore(Create(file));
        made->SetMachineName(L"WORKSTATION");
        // Adds in the order of the file, not of the listing, because the saved text is compared as
        // a whole.
        for (const Sample* sample : inFile) {
            Must(made->AddObject(sample->filled()));
        }
        EXPECT_EQ(Saved(file, *made), file.Content());
    }
}

using NewRecords = Sandbox;

TEST_F(NewRecords, ReportEachMissingFieldWithTheCodeOfTheirKind) {
    const Answer noText = {ARC_E_NOT_FOUND, "''"};
    const Answer missingText = {ARC_E_ELEMENT_MISSING, "''"};
    const Answer noBytes = {ARC_E_NOT_FOUND, "null"};
    const Answer noKey = {ARC_E_NOT_FOUND, "0 '' false"};
    // Each answer pairs a result code with the printed outputs. The owner data's 'stale' texts and
    // its 99 are outputs that the failed getter left alone, and a certificate store without
    // certificates lists its thumbprints with success.
    const std::pair<const Sample&, Fields> cases[] = {
        {kTssKey,
         {{"uuid", missingText},
          {"parent", {ARC_E_ELEMENT_MISSING, "'' ''"}},
          {"blob", {ARC_E_ELEMENT_MISSING, "null false"}},
          {"secret", {ARC_E_NOT_FOUND, "null 0 0"}},
          {"binding", noBytes}}},
        {kContainer, {{"name", missingText}, {"first key", noKey}, {"second key", noKey}}},
        {kDefaultContainer, {{"name", missingText}}},
        {kTokenKey,
         {{"id", noText},
          {"uuid", noText},
          {"flags", {ARC_E_NOT_FOUND, "0"}},
          {"encrypt", noBytes},
          {"sign", noBytes},
          {"label", noBytes},
          {"private label", noBytes}}},
        {kTokenCertificate, {{"id", noText}, {"label", noBytes}, {"value", noBytes}}},
        {kTokenData,
         {{"id", noText},
          {"label", noBytes},
          {"value", noBytes},
          {"encryption", {ARC_E_FAILED, "0 0 0 '' '' '' null"}}}},
        {kCommonKey, {{"id", noText}, {"encryption", {ARC_E_FAILED, "0 0 '' '' '' null"}}}},
        {kCertificateStore,
         {{"name", {ARC_E_FAILED, "''"}},
          {"thumbprints", {ARC_S_OK, ""}},
          {"ab", noBytes},
          {"AB", noBytes}}},
        {kOwnerData,
         {{"data", {ARC_E_NOT_FOUND, "'stale' 'stale' 'stale' 'stale' 'stale' 99 stale"}},
          {"present", {ARC_E_NOT_FOUND, ""}}}},
    };
    for (const auto& [sample, fields] : cases) {
        EXPECT_EQ(FieldsOf(sample.blank()), fields) << sample.name;
    }
}

TEST_P(EveryKeyDataKind, HasThePrimaryKeyOfItsKind) {
    const bool hasNone = &sample == &kDefaultContainer || &sample == &kOwnerData;
    std::wstring key;
    EXPECT_EQ(DataSetOf(sample.filled()).GetPrimaryKey(key),
              hasNone ? ARC_E_NOT_SUPPORTED : ARC_S_OK);
    EXPECT_EQ(key, hasNone ? L"" : sample.key ? sample.key : L"common");
}

}  // namespace
}  // namespace ZURARADir::test
