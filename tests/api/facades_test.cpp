/*
 * Tests how the facade objects of the library behave in a caller's hands: what they start with,
 * who deletes what, what a moved or wrongly filled one does, and which calls answer with a code
 * and which throw. The tests share one fixture, whose Writer, Reader and Given open the same
 * settings.xml through its manager. A record is changed in a store, the store is put into its
 * archive, and the archive is saved, so tests that look at the file have to take these steps in
 * that order.
 */
#include <type_traits>

#include "tests/api/config_archive.h"

namespace ZURARADir::test {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;

using Facades = ConfigArchiveTest;

// The fold joins the four conditions over the whole pack, so a single type that can be copied, or
// whose move may throw, turns the result false and stops the build at the assertion below.
template <class... Types>
constexpr bool kMoveOnly = ((std::is_nothrow_move_constructible_v<Types> &&
                             std::is_nothrow_move_assignable_v<Types> &&
                             !std::is_copy_constructible_v<Types> &&
                             !std::is_copy_assignable_v<Types>)&&...);
static_assert(kMoveOnly<CRVArchive, CRVArcArchiveWrapper, CRVArcStoreIterator, CRVStore,
                        CRVDataRecord, CRVArcDataSetIterator, CRVArcSyncObject, CRvArcExportBase,
                        CRvArcConfigDataSet, CRvArcControlDataSet>);

std::tuple<std::uint32_t, std::uint32_t, std::uint32_t> AttributesOf(CRVObject& object) {
    // Nine is none of the numbers that the tests here set, so an output left unwritten cannot pass
    // for one of them.
    std::uint32_t flags = 9, access = 9, disposition = 9;
    Must(object.GetOpAttribs(flags, access, disposition));
    return {flags, access, disposition};
}

/// Counts its own deletions.
struct Witness : CRVBaseObject {
    // The counter is held by reference and must outlive the witness, since the destructor still
    // writes to it.
    explicit Witness(int& counter) : deletions(counter) {}
    ~Witness() override { ++deletions; }
    int& deletions;
};

TEST_F(Facades, AnObjectStartsWithTheCallersAccountAndNamesFollowSids) {
    CRvArcConfigDataSet object;
    const auto archive = Writer();
    EXPECT_TRUE(object.GetMachineSid().starts_with(L"S-1-5-21-"));
    EXPECT_EQ(object.GetMachineSid(), archive->GetMachineSid());
    EXPECT_EQ(object.GetUserSid(), archive->GetUserSid());
    EXPECT_EQ(object.GetVersion(), L"1.0.0.0");
    EXPECT_THAT(AttributesOf(object), FieldsAre(0, ARC_ACCESS_READ, ARC_OPEN_EXISTING));

    object.SetVersion(L"3.0");
    object.SetUserName(L"somebody");
    object.SetMachineName(L"somewhere");
    EXPECT_EQ(object.GetVersion(), L"3.0");
    // The highest version does not follow the one that was set: 3.0 is accepted although it lies
    // above 2.0.0.0.
    EXPECT_EQ(object.GetMaxVersion(), L"2.0.0.0");
    EXPECT_EQ(object.GetUserName(), L"somebody");
    EXPECT_EQ(object.GetMachineName(), L"somewhere");

    // Setting a SID replaces the name that was set by hand. Neither an empty SID nor kMachine has
    // a name, so "somebody" and "somewhere" both give way to empty texts.
    object.SetUserSid(L"");
    object.SetMachineSid(kMachine);
    EXPECT_EQ(object.GetUserName(), L"");
    EXPECT_EQ(object.GetMachineName(), L"");
}

TEST_F(Facades, TheVersionOfAnArchiveIsThatOfItsControlData) {
    auto archive = Given(Replaced(ConfigFile(), "2.0.0.0", "1.5.0.0"));
    const CRVObject& object = *archive;
    EXPECT_EQ(object.GetVersion(), L"1.5.0.0");
    archive->SetVersion(L"2.0.0.7");
    EXPECT_EQ(Thrown([&] { archive->SetVersion(L"2.\x01"); }), ARC_E_INVALID_ARG);
    EXPECT_EQ(object.GetVersion(), L"2.0.0.7");
    Must(archive.SaveArchive());
    EXPECT_EQ(Reader()->GetVersion(), L"2.0.0.7");
}

TEST_F(Facades, ASyncObjectPutsTheAttributesBackOnce) {
    EXPECT_EQ(CRVArcSyncObject(nullptr).ApplySettings(1, 2, 3), ARC_E_FAILED);

    CRvArcConfigDataSet object;
    // These are the values to come back at the end: 4, 5, 6 before, 1, 2, 3 while a sync object is
    // in force.
    Must(object.SetOpAttribs(4, 5, 6));
    {
        // On the heap, so that the emptied source of the move can be destroyed while its successor
        // still lives.
        auto first = std::make_unique<CRVArcSyncObject>(&object);
        EXPECT_EQ(first->ApplySettings(1, 2, 3), ARC_S_OK);
        const CRVArcSyncObject second(std::move(*first));
        // The duty to restore has moved to the second object. If the emptied one still acted on
        // it, 4, 5, 6 would be back too early.
        first.reset();
        EXPECT_THAT(AttributesOf(object), FieldsAre(1, 2, 3));
    }
    // The second object ended with the block, and this one restoration is the only one.
    EXPECT_THAT(AttributesOf(object), FieldsAre(4, 5, 6));
}

TEST_F(Facades, ARecordDeletesWhatItHoldsUnlessThatIsTakenBack) {
    int deletions = 0;
    Witness lent(deletions);
    {
        CRVDataRecord borrower(&lent);
        // Taking the pointer back deletes nothing. Without this line the record would delete an
        // object that lives on the stack.
        borrower.SetDataPointer(nullptr);
        CRVDataRecord first(new Witness(deletions));
        CRVDataRecord second(std::move(first));
        EXPECT_EQ(deletions, 0);
        // Assigning deletes the witness held so far, which makes one. The temporary gives up its
        // own witness in the move and so adds nothing.
        second = CRVDataRecord(new Witness(deletions));
        EXPECT_EQ(deletions, 1);
    }
    // The end of the block deletes the second witness. The lent one goes only when the test
    // returns, after this check.
    EXPECT_EQ(deletions, 2);
}

TEST_F(Facades, ARecordWithoutADataSetIsRefused) {
    const auto archive = Writer();
    const auto store = DefaultStore(archive);
    // Four ways to lack a data set: no object, a wrapper with nothing in it, an object of no use
    // here, and a store. The released store belongs to its record from then on.
    CRVDataRecord records[] = {CRVDataRecord(), CRVDataRecord(new CRvArcExportBase),
                               CRVDataRecord(new CRVBaseObject),
                               CRVDataRecord(DefaultStore(archive).release())};
    for (CRVDataRecord& record : records) {
        EXPECT_EQ(Thrown([&] { store->AddObject(record); }), ARC_E_FAILED);
        EXPECT_EQ(Thrown([&] { store->SetObject(record); }), ARC_E_FAILED);
        EXPECT_EQ(Thrown([&] { store->RemoveObject(record); }), ARC_E_FAILED);
        EXPECT_EQ(Thrown([&] { store->LookupObject(record, TYPE_RV_FILLMODE_NONE); }),
                  ARC_E_FAILED);
        // The store throws for all four records, while the archive tells them apart: an empty
        // record gives a code, and a wrong object in it throws.
        if (record.GetDataPointer()) {
            EXPECT_EQ(Thrown([&] { archive->LookupObject(record, TYPE_RV_FILLMODE_NONE); }),
                      ARC_E_FAILED);
        } else {
            EXPECT_EQ(archive->LookupObject(record, TYPE_RV_FILLMODE_NONE), ARC_E_FAILED);
        }
    }
}

TEST_F(Facades, AStoreThatHasMovedLeavesAFacadeThatIsRefused) {
    SaveCount(7);
    const auto archive = Writer();
    const auto emptied = DefaultStore(archive);
    // The move takes what is inside the facade. The unique_ptr still owns the facade itself, now
    // empty.
    CRVStore store = std::move(*emptied);
    EXPECT_EQ(CountIn(store), 7u);

    EXPECT_EQ(emptied->GetStorePointer(), nullptr);
    EXPECT_EQ(Thrown([&] { emptied->GetStoreType(); }), ARC_E_FAILED);
    EXPECT_EQ(Thrown([&] { emptied->GetUserSid(); }), ARC_E_FAILED);
    // Getters of the emptied store have no code to return and throw. The archive's operations take
    // the same store and return one.
    for (const auto operation : {&CRVArchive::AddStore, &CRVArchive::SetStore,
                                 &CRVArchive::LookupStore, &CRVArchive::RemoveStore}) {
        EXPECT_EQ(std::invoke(operation, *archive, *emptied), ARC_E_FAILED);
    }
}

TEST_F(Facades, AWrapperThrowsWithoutADataSetOfItsKind) {
    CRvArcExportBase base;
    std::wstring text = L"untouched";
    EXPECT_EQ(Thrown([&] { base.GetObjectType(); }), ARC_E_FAILED);
    // Without a data set these three give a code and leave the text alone, unlike GetObjectType,
    // which throws.
    EXPECT_EQ(base.GetPrimaryKey(text), ARC_E_NOT_SUPPORTED);
    EXPECT_EQ(base.SetPrimaryKey(text), ARC_E_NOT_SUPPORTED);
    EXPECT_EQ(base.GetModificationTime(text), ARC_E_NOT_SUPPORTED);
    EXPECT_EQ(text, L"untouched");

    CRvArcConfigDataSet config;
    EXPECT_EQ(config.GetObjectType(), 0x5001u);
    // Assigning through the base class swaps the data set inside and leaves the C++ type as it
    // was. The object type follows the content, and GetName, which needs a configuration data set,
    // now throws.
    static_cast<CRvArcExportBase&>(config) = CRvArcControlDataSet();
    EXPECT_EQ(config.GetObjectType(), 0xB001u);
    EXPECT_EQ(Thrown([&] { config.GetName(text); }), ARC_E_FAILED);
}

TEST_F(Facades, ListsAreAppendedToAndIteratorsRefilled) {
    SaveCount(7);
    const auto archive = Writer();
    CRVArcStoreIterator filled(archive);
    Must(filled.GetAllStores());
    CRVArcStoreIterator stores(nullptr);
    EXPECT_EQ(stores.GetAllStores(), ARC_E_FAILED);
    stores = std::move(filled);
    CRVStore* const store = stores->at(0);
    // The archive's own function appends: the one store already listed and the one found again
    // make two, and the first pointer stays where it was.
    Must(archive->GetAllStores(*stores.operator->()));
    EXPECT_EQ(stores->size(), 2u);
    EXPECT_EQ(stores->front(), store);

    EXPECT_EQ(CRVArcDataSetIterator(nullptr).GetAllObjects(), ARC_E_FAILED);
    CRVArcDataSetIterator first(store);
    Must(first.GetAllObjects());
    CRVArcDataSetIterator records = std::move(first);
    Must(store->GetAllObjects(*records.operator->()));
    EXPECT_EQ(records->size(), 2u);

    // The iterator's function starts afresh, so the list goes from two records back to one instead
    // of growing to three.
    Must(records.GetAllObjects());
    ASSERT_EQ(records->size(), 1u);
    EXPECT_NE(dynamic_cast<CRvArcConfigDataSet*>(records->front()->GetDataPointer()), nullptr);
    Must(stores.GetAllStores());
    EXPECT_EQ(stores->size(), 1u);
}

TEST_F(Facades, BindingDataIsKeptAsPlainHexadecimalAndStampsTheStore) {
    auto archive = Given(ConfigFile(R"(<MachineSID Id="S-1-5-21-1-1-1">)"
                                    R"(<MProperties Modified="long ago"/></MachineSID>)"));
    auto store = DefaultStore(archive);
    std::uint8_t bytes[] = {0x00, 0xAB, 0xFF};
    // The length 5 and the pointer to bytes act as markers: when there is no binding data, the
    // call must leave both as they were.
    const auto hasNone = [&] {
        std::uint32_t length = 5;
        std::uint8_t* data = bytes;
        return store->GetBindingData(length, data, 0) == ARC_E_NOT_FOUND && length == 5 &&
               data == bytes;
    };
    std::wstring time;
    EXPECT_TRUE(hasNone());
    Must(store->GetModificationTime(time));
    EXPECT_EQ(time, L"long ago");

    EXPECT_EQ(store->SetBindingData(3, bytes, 0), ARC_S_OK);
    Must(archive->SetStore(*store));
    Must(archive.SaveArchive());
    // Each byte becomes two upper-case digits with no separator, so 00 AB FF is written as 00ABFF
    // and the leading zero byte survives.
    EXPECT_THAT(StoresIn(path), HasSubstr(R"(<MProperties Modified="*" SRKVerify="00ABFF"/>)"));
    // The reader is a temporary and ends with this statement, yet the store remains usable in the
    // lines below.
    store = StoreOf(Reader(), kMachine);
    Blob blob;
    EXPECT_EQ(store->GetBindingData(blob.length, blob.data, 0), ARC_S_OK);
    EXPECT_EQ(blob.Value(), Bytes({0x00, 0xAB, 0xFF}));

    // A length of zero removes the data, and so does a null pointer whatever the length. The data
    // is set again in between, so that the second way has something to remove.
    EXPECT_EQ(store->SetBindingData(0, bytes, 0), ARC_S_OK);
    EXPECT_TRUE(hasNone());
    Must(store->SetBindingData(3, bytes, 0));
    EXPECT_EQ(store->SetBindingData(3, nullptr, 0), ARC_S_OK);
    EXPECT_TRUE(hasNone());
}

TEST_F(Facades, AStoreWithoutPropertiesHasNoPlaceForBindingData) {
    const auto store = DefaultStore(Given(ConfigFile(R"(<MachineSID Id="S-1-5-21-1-1-1"/>)")));
    const std::uint8_t byte = 1;
    Blob blob;
    // With no MProperties element to hold the attribute, both calls report the missing element. A
    // store that has the element but no data gives ARC_E_NOT_FOUND instead.
    EXPECT_EQ(store->SetBindingData(1, &byte, 0), ARC_E_ELEMENT_MISSING);
    EXPECT_EQ(store->GetBindingData(blob.length, blob.data, 0), ARC_E_ELEMENT_MISSING);
}

TEST_F(Facades, TheControlDataSetTellsTheKindOnceItIsFilled) {
    const auto archive = Writer();
    Record<CRvArcControlDataSet> control;
    // A kind that occurs nowhere else in this test, so it shows whether a failed call wrote to the
    // output.
    TYPE_RV_ARCHIVE type = TYPE_RV_ARCHIVE_MIGRATION;
    // This mode succeeds without filling the record, which is why asking for the kind fails just
    // below.
    EXPECT_EQ(archive->LookupObject(control, TYPE_RV_FILLMODE_NONE), ARC_S_OK);
    EXPECT_EQ(archive->LookupObject(control, TYPE_RV_FILLMODE_IF_NO_KEY_BLOB), ARC_E_INVALID_ARG);
    EXPECT_EQ(control->GetArchiveType(type), ARC_E_UNEXPECTED);
    EXPECT_EQ(type, TYPE_RV_ARCHIVE_MIGRATION);

    for (const auto kind : {TYPE_RV_ARCHIVE_CONFIG_USER, TYPE_RV_ARCHIVE_CONFIG_SYSTEM}) {
        // Creating the file anew gives it control data of the kind in hand, and the same record is
        // filled again each time round.
        Must(manager.Open(kind, path, ARC_ACCESS_READ, ARC_CREATE_ALWAYS)
                 ->LookupObject(control, TYPE_RV_FILLMODE_FROM_ARCHIVE));
        EXPECT_EQ(control->GetArchiveType(type), ARC_S_OK);
        EXPECT_EQ(type, kind);
    }

    Settings settings;
    EXPECT_EQ(archive->LookupObject(settings, TYPE_RV_FILLMODE_NONE), ARC_E_INVALID_ARG);
}

}  // namespace
}  // namespace ZURARADir::test
