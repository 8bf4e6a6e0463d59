#include "tests/keydata/key_data_fixture.h"

namespace ZURARADir::test {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr auto kNoSuchMode = static_cast<TYPE_RV_FILLMODE>(3);

class EveryKeyDataStore : public KeyDataTest, public testing::WithParamInterface<const Sample*> {
protected:
    /// The results of looking a record up, adding it, setting it and removing it.
    static std::vector<ARC_RESULT> ResultsFor(CRVStore& store, CRVDataRecord record) {
        return {store.LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE), store.AddObject(record),
                store.SetObject(record), store.RemoveObject(record)};
    }

    const Sample& sample = *GetParam();
    const SampleFile& file = sample.file;
    const bool ofTssKeys = &sample == &kTssKey;
    const bool ofOwnerData = &sample == &kOwnerData;
};

INSTANTIATE_TEST_SUITE_P(, EveryKeyDataStore, kEverySample, testing::PrintToStringParamName());

TEST_P(EveryKeyDataStore, RefusesWhatItCannotKeepAndStaysAsItWas) {
    const StorePtr store = StoreIn(file);
    const bool keepsSeveralKinds =
        file.type == TYPE_RV_ARCHIVE_TPMCP_USER || file.type == TYPE_RV_ARCHIVE_TPMCK_USER;
    EXPECT_THAT(ResultsFor(*store, (ofTssKeys ? kContainer : kTssKey).filled()),
                Each(keepsSeveralKinds ? ARC_E_FAILED : ARC_E_INVALID_ARG));
    if (sample.key) {
        EXPECT_THAT(ResultsFor(*store, sample.blank()), Each(ARC_E_ELEMENT_MISSING));
    } else if (!ofOwnerData) {
        EXPECT_EQ(store->AddObject(sample.blank()), ARC_E_ALREADY_EXISTS);
        EXPECT_EQ(store->SetObject(sample.blank()), ARC_E_ELEMENT_MISSING);
    }

    const CRVDataRecord record = sample.replacement();
    for (const wchar_t* version : {L"2.1.0.0", L"2"}) {
        DataSetOf(record).SetVersion(version);
        EXPECT_EQ(store->SetObject(record), ARC_E_INVALID_ARG);
    }
    EXPECT_EQ(Saved(file, *store), file.Content());
}

TEST_P(EveryKeyDataStore, AdoptsANewerVersionThatItSupports) {
    CRVArcArchiveWrapper archive = Load(file, file.Content());
    const StorePtr store = DefaultStore(archive);
    const CRVDataRecord record = sample.replacement();
    DataSetOf(record).SetVersion(L"2.0.0.1");
    EXPECT_EQ(store->SetObject(record), ARC_S_OK);
    EXPECT_EQ(store->GetVersion(), L"2.0.0.1");
    EXPECT_EQ(archive->SetStore(*store), ARC_S_OK);
    EXPECT_EQ(FieldsOf(Find(*DefaultStore(archive), sample)), FieldsOf(record));
}

TEST_P(EveryKeyDataStore, JudgesTheFillModeOnlyOnceItHasFoundTheRecord) {
    const StorePtr store = StoreIn(file);
    CRVDataRecord record = sample.filled();
    EXPECT_EQ(store->LookupObject(record, TYPE_RV_FILLMODE_IF_NO_KEY_BLOB),
              ofTssKeys ? ARC_S_OK : ARC_E_INVALID_ARG);
    EXPECT_EQ(store->LookupObject(record, kNoSuchMode), ARC_E_INVALID_ARG);
    Must(store->RemoveObject(record));
    EXPECT_EQ(store->LookupObject(record, kNoSuchMode), ARC_E_NOT_FOUND);
}

TEST_P(EveryKeyDataStore, GivesItsAccountToARecordThatHasNone) {
    const StorePtr store = StoreIn(file);
    const auto machineAfter = [&](const auto& operation) {
        CRVDataRecord record = sample.filled();
        DataSetOf(record).SetMachineSid(L"");
        DataSetOf(record).SetUserSid(L"");
        Must(operation(record));
        return DataSetOf(record).GetMachineSid();
    };
    EXPECT_EQ(machineAfter([&](auto& record) {
                  return store->LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE);
              }),
              ofTssKeys ? L"" : kMachineSid);
    EXPECT_EQ(machineAfter([&](auto& record) { return store->SetObject(record); }), kMachineSid);
    EXPECT_EQ(machineAfter([&](auto& record) { return store->RemoveObject(record); }), kMachineSid);
}

/// How the records of a kind with a key are spelled.
struct KeyedKind {
    const Sample* sample;
    std::string element;
    std::string keyName;

    /// With an attribute that tells it from its like, and what any of the stores asks of a record.
    std::string Element(const std::string& key, int mark) const {
        const std::string keyAttribute = key.empty() ? "" : ' ' + keyName + "=\"" + key + '"';
        return '<' + element + keyAttribute + " Mark=\"" + std::to_string(mark) +
               R"(" Version="1.0.0.0"><BinaryData/></)" + element + '>';
    }
};

void PrintTo(const KeyedKind& kind, std::ostream* stream) {
    *stream << kind.sample->name;
}

class KeyedRecordKinds : public KeyDataTest, public testing::WithParamInterface<KeyedKind> {
protected:
    const KeyedKind& kind = GetParam();
    const Sample& sample = *kind.sample;
    const SampleFile& file = sample.file;
};

INSTANTIATE_TEST_SUITE_P(, KeyedRecordKinds,
                         testing::Values(KeyedKind{&kTssKey, "Key", "UUID"},
                                         KeyedKind{&kContainer, "Container", "Name"},
                                         KeyedKind{&kTokenKey, "Key", "Id"},
                                         KeyedKind{&kTokenCertificate, "Certificate", "Id"},
                                         KeyedKind{&kTokenData, "Data", "Id"},
                                         KeyedKind{&kCertificateStore, "LogicalStorage", "Name"}),
                         testing::PrintToStringParamName());

TEST_P(KeyedRecordKinds, OfTwoWithOneKeyTheLastIsReadAndTheFirstReplacedOrRemoved) {
    const std::string unkeyed = kind.Element("", 0);
    const std::string first = kind.Element("a", 1);
    const std::string second = kind.Element("a", 2);
    const std::string capital = kind.Element("A", 3);
    const StorePtr store = StoreWith(file, unkeyed + first + second + capital);

    std::vector<std::string> listed;
    for (const CRVDataRecord& record : AllRecords(*store)) {
        listed.push_back(ElementOf(file, record));
    }
    EXPECT_THAT(listed, ElementsAre(second, second, capital));

    CRVDataRecord record = sample.blank();
    Must(DataSetOf(record).SetPrimaryKey(L"a"));
    Must(store->LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE));
    Must(store->SetObject(record));
    EXPECT_EQ(SavedRecords(file, *store), unkeyed + second + capital + second);
    Must(store->RemoveObject(record));
    EXPECT_EQ(SavedRecords(file, *store), unkeyed + capital + second);
}

TEST_P(KeyedRecordKinds, EveryChangeStampsTheStore) {
    for (const auto change : {&CRVStore::SetObject, &CRVStore::RemoveObject}) {
        const StorePtr store = StoreIn(file, Fixture(file.fixture));
        Must((*store.*change)(sample.filled()));
        std::wstring time;
        Must(store->GetModificationTime(time));
        EXPECT_GT(time, L"2024-03-01T09:30:00.000");
    }
}

TEST_P(KeyedRecordKinds, AStoreWithoutPropertiesMakesTheChangeAndReportsThemMissing) {
    const StorePtr store = StoreIn(file, Replaced(file.Content(), "<MProperties", "<Other"));
    CRVDataRecord record = sample.replacement();
    EXPECT_EQ(store->SetObject(record), ARC_E_ELEMENT_MISSING);
    EXPECT_EQ(FieldsOf(Find(*store, sample)), FieldsOf(record));
    EXPECT_EQ(store->RemoveObject(record), ARC_E_ELEMENT_MISSING);
    EXPECT_EQ(store->LookupObject(record, TYPE_RV_FILLMODE_NONE), ARC_E_NOT_FOUND);
}

using TssStore = KeyDataTest;

TEST_F(TssStore, TakesNoKeyWithoutItsBlob) {
    const StorePtr store = StoreIn(kTssKey.file);
    EXPECT_EQ(store->SetObject(kTssKey.Query()), ARC_E_ELEMENT_MISSING);
    EXPECT_EQ(store->AddObject(Record<CRvArcTssPsKeyDataSet>(L"other")), ARC_E_ELEMENT_MISSING);
    EXPECT_THAT(AllFields(*store), ElementsAre(kTssKey.fields));
}

TEST_F(TssStore, CanFillOnlyTheKeysThatHaveNoBlobYet) {
    const StorePtr store = StoreIn(kTssKey.file);
    CRVDataRecord without = kTssKey.Query();
    Must(store->LookupObject(without, TYPE_RV_FILLMODE_IF_NO_KEY_BLOB));
    EXPECT_EQ(FieldsOf(without), kTssKey.fields);

    CRVDataRecord with = kTssKey.replacement();
    Must(store->LookupObject(with, TYPE_RV_FILLMODE_IF_NO_KEY_BLOB));
    EXPECT_EQ(FieldsOf(with), FieldsOf(kTssKey.replacement()));
}

using ContainerStore = KeyDataTest;

TEST_F(ContainerStore, OfTwoDefaultContainersTheFirstIsReadAndBothGo) {
    const SampleFile& file = kDefaultContainer.file;
    const std::string records =
        R"(<DefaultContainer Name="Logon"/><Container Name="c"/><DefaultContainer Name="d"/>)";
    StorePtr store = StoreWith(file, records);
    EXPECT_EQ(FieldsOf(Find(*store, kDefaultContainer)), kDefaultContainer.fields);
    EXPECT_THAT(AllFields(*store), ElementsAre(kDefaultContainer.fields, testing::_));
    Must(store->SetObject(kDefaultContainer.replacement()));
    EXPECT_EQ(SavedRecords(file, *store),
              R"(<Container Name="c"/><DefaultContainer Name="Other"/>)");

    store = StoreWith(file, records);
    Must(store->RemoveObject(kDefaultContainer.blank()));
    EXPECT_EQ(SavedRecords(file, *store), R"(<Container Name="c"/>)");
}

TEST_F(ContainerStore, OfTheStrongProviderDiffersOnlyInItsKind) {
    const SampleFile file = {TYPE_RV_ARCHIVE_TPMCP_STRONG, kContainer.file.fixture, L"strong.xml"};
    StorePtr store = DefaultStore(Create(file));
    Must(store->AddObject(kContainer.filled()));
    Must(store->AddObject(kDefaultContainer.filled()));
    store = StoreIn(file, Saved(file, *store));
    EXPECT_EQ(store->GetStoreType(), TYPE_RV_STORE_TPMCP_STRONG);
    EXPECT_THAT(AllFields(*store), ElementsAre(kDefaultContainer.fields, kContainer.fields));
}

}  // namespace
}  // namespace ZURARADir::test
