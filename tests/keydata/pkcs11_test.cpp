/*
 * Checks how PKCS #11 attributes and the token objects that carry them are laid out in a record's
 * XML. A table gives, for each kind of object, the element path of every attribute type it
 * supports, and one parameterized test sets, reads and removes each of them and expects all other
 * types to be refused. The fixture hides that keys take an object class with each call and the
 * other kinds do not. The remaining tests work on small hand-made stores and cover versions,
 * leftovers of a removal and files with several common keys.
 */
#include "tests/keydata/key_data_fixture.h"

namespace ZURARADir::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

/// The attributes of one class of object, and where a record has each of them.
struct AttributeTable {
    const char* name;
    // Compared by address to choose the data set class, so it must point at the sample itself and
    // not at a copy.
    const Sample* sample;
    std::uint32_t objectClass;  ///< Of a key.
    // From attribute type to the element below the record, with a slash between nested elements.
    // Types that are not listed must be refused.
    std::map<std::uint32_t, std::string> paths;
};

// Also supplies the name of each test instance, so the names must be unique and made of letters,
// digits or underscores.
void PrintTo(const AttributeTable& table, std::ostream* stream) {
    *stream << table.name;
}

// One type can lead to different elements: 0x0003 is PublicKey/Label for a public key and
// PrivateKey/Label for a private one. The row with class 4 has no paths, so every type is refused
// there. The rows take just the addresses of the samples, which are initialized in another source
// file and perhaps later.
const AttributeTable kTables[] = {
    {"PublicKey",
     &kTokenKey,
     kCkoPublicKey,
     {{0x0002, "PublicKey/Private"},
      {0x0003, "PublicKey/Label"},
      {0x0086, "PublicKey/Trusted"},
      {0x0101, "PublicKey/Subject"},
      {0x0102, "PublicKey/AttribID"},
      {0x0104, "Usage/Encrypt"},
      {0x0106, "Usage/Wrap"},
      {0x010A, "Usage/Verify"},
      {0x010C, "Usage/Derive"},
      {0x0110, "PublicKey/StartDate"},
      {0x0111, "PublicKey/EndDate"},
      {0x0163, "Local"}}},
    {"PrivateKey",
     &kTokenKey,
     kCkoPrivateKey,
     {{0x0003, "PrivateKey/Label"},
      {0x0101, "PrivateKey/Subject"},
      {0x0102, "PrivateKey/AttribID"},
      {0x0103, "Export/Sensitive"},
      {0x0105, "Usage/Decrypt"},
      {0x0107, "Usage/Unwrap"},
      {0x0108, "Usage/Sign"},
      {0x0110, "PrivateKey/StartDate"},
      {0x0111, "PrivateKey/EndDate"},
      {0x0164, "Export/NeverExtractable"},
      {0x0165, "Export/AlwaysSensitive"}}},
    {"NoClassOfKey", &kTokenKey, 4, {}},
    {"Certificate",
     &kTokenCertificate,
     0,
     {{0x0002, "Private"},
      {0x0003, "Label"},
      {0x0011, "Value/BinaryData"},
      {0x0080, "Type"},
      {0x0081, "Issuer"},
      {0x0082, "SerialNumber"},
      {0x0086, "Trusted"},
      {0x0101, "Subject"},
      {0x0102, "AttribID"}}},
    {"Data",
     &kTokenData,
     0,
     {{0x0002, "Private"},
      {0x0003, "Label"},
      {0x0010, "Application"},
      {0x0011, "DataValue/BinaryData"},
      {0x0012, "ObjectId"}}},
};

class Pkcs11Attributes : public KeyDataTest, public testing::WithParamInterface<AttributeTable> {
protected:
    /// Calls with the data set, and then with the object class if it takes one.
    ARC_RESULT Call(const auto& call) const {
        // The callbacks take the class as a parameter pack, which holds one value here and none
        // below, so one lambda fits both signatures. Each callback is compiled for all three data
        // set classes and must be valid for each.
        if (table.sample == &kTokenKey) {
            return call(DataSetOf<CRvArcTpmckKeyDataSet>(record), table.objectClass);
        }
        return table.sample == &kTokenData ? call(DataSetOf<CRvArcTpmckDataDataSet>(record))
                                           : call(DataSetOf<CRvArcTpmckCertificateDataSet>(record));
    }

    ARC_RESULT Set(std::uint32_t type, const Bytes& value) const {
        const auto length = static_cast<std::uint32_t>(value.size());
        return Call([&](auto& object, auto... of) {
            // The pack expands between the type and the data, where the key's setter expects the
            // object class.
            return object.SetAttribute(type, of..., value.data(), length);
        });
    }
    // Lets a test pass {} when it needs the result alone. Inside, value is an lvalue, so this
    // calls the other overload and not itself.
    ARC_RESULT Get(std::uint32_t type, Blob&& value) const { return Get(type, value); }
    ARC_RESULT Get(std::uint32_t type, Blob& value) const {
        return Call([&](auto& object, auto... of) {
            return object.GetAttribute(type, of..., value.data, value.length);
        });
    }
    ARC_RESULT Has(std::uint32_t type) const {
        return Call([&](auto& object, auto... of) { return object.HasAttribute(type, of...); });
    }
    ARC_RESULT Remove(std::uint32_t type) const {
        return Call([&](auto& object, auto... of) { return object.RemoveAttribute(type, of...); });
    }

    const AttributeTable& table = GetParam();
    // Needs table, so it must stay declared after it. The const methods above still change its
    // data set, as DataSetOf returns a mutable reference.
    CRVDataRecord record = table.sample->Query();
};

INSTANTIATE_TEST_SUITE_P(, Pkcs11Attributes, testing::ValuesIn(kTables),
                         testing::PrintToStringParamName());

TEST_P(Pkcs11Attributes, EachHasItsOwnElementAndNoOtherIsKept) {
    for (auto [type, path] : table.paths) {
        SCOPED_TRACE(path);
        // Starts again with nothing but the key, so that the element checked below comes directly
        // after the identifier.
        record = table.sample->Query();
        EXPECT_EQ(Set(type, {0x77}), ARC_S_OK);
        // The second value must replace the first: an added element would leave 77 in front of
        // 0AFF and the text below would not match.
        EXPECT_EQ(Set(type, {0x0A, 0xFF}), ARC_S_OK);
        // PublicKey/Label becomes PublicKey><Label, so the record must contain
        // "object"><PublicKey><Label>0AFF</.
        const std::string start = std::regex_replace(path, std::regex("/"), "><");
        EXPECT_THAT(ElementOf(table.sample->file, record),
                    HasSubstr("\"object\"><" + start + ">0AFF</"));

        Blob value;
        EXPECT_EQ(Has(type), ARC_S_OK);
        EXPECT_EQ(Get(type, value), ARC_S_OK);
        EXPECT_THAT(value.Value(), ElementsAre(0x0A, 0xFF));
        EXPECT_EQ(Remove(type), ARC_S_OK);
        // A braced list is evaluated from left to right, so Has and Get run before the second
        // Remove.
        EXPECT_THAT((std::vector{Has(type), Get(type, {}), Remove(type)}), Each(ARC_E_NOT_FOUND));
    }
    // The bound lies above the highest type in the tables, 0x0165, so the gaps between the listed
    // types are tried as well.
    for (std::uint32_t type = 0; type < 0x0170; ++type) {
        if (!table.paths.contains(type)) {
            ASSERT_THAT((std::vector{Set(type, {0x77}), Has(type), Get(type, {}), Remove(type)}),
                        Each(ARC_E_INVALID_ARG))
                << type;
        }
    }
}

using TokenObjects = KeyDataTest;

TEST_F(TokenObjects, RemovingAnAttributeLeavesWhatItsKindKeepsAroundIt) {
    const SampleFile& file = kTokenKey.file;
    const StorePtr store = StoreWith(
        file, R"(<Key Id="object"><Usage><Sign>00</Sign><Sign>01</Sign></Usage></Key>)"
              R"(<Certificate Id="object"><Value><DProperties/><BinaryData/></Value></Certificate>)"
              R"(<Data Id="object" Version="1.0"><DataValue EncSchema="1">)"
              R"(<DProperties/><BinaryData/><VerifyData/></DataValue></Data>)");
    // The indexes below rely on the listing order: key, certificate, data object.
    const std::vector<CRVDataRecord> records = AllRecords(*store);
    Must(DataSetOf<CRvArcTpmckKeyDataSet>(records.at(0)).RemoveAttribute(kCkaSign, kCkoPrivateKey));
    Must(DataSetOf<CRvArcTpmckCertificateDataSet>(records.at(1)).RemoveAttribute(kCkaValue));
    Must(DataSetOf<CRvArcTpmckDataDataSet>(records.at(2)).RemoveAttribute(kCkaValue));
    for (const CRVDataRecord& record : records) {
        Must(store->SetObject(record));
    }
    // Both Sign elements go and Usage stays empty; the certificate loses Value as a whole; the
    // data object keeps DataValue with its attribute and DProperties, and loses BinaryData and
    // VerifyData.
    EXPECT_EQ(SavedRecords(file, *store),
              R"(<Key Id="object"><Usage/></Key><Certificate Id="object"/>)"
              R"(<Data Id="object" Version="1.0"><DataValue EncSchema="1"><DProperties/>)"
              R"(</DataValue></Data>)");
}

TEST_F(TokenObjects, ADataObjectKeepsItsVersionInItsRecord) {
    const Record<CRvArcTpmckDataDataSet> object(kTokenData.key);
    object->SetVersion(L"1.5.0.0");
    object->SetVersion(L"");
    const StorePtr store = StoreWith(kTokenData.file, ElementOf(kTokenData.file, object));
    EXPECT_EQ(DataSetOf(Find(*store, kTokenData)).GetVersion(), L"1.5.0.0");
    EXPECT_EQ(DataSetOf(AllRecords(*store).at(0)).GetVersion(), L"1.5.0.0");
}

TEST_F(TokenObjects, ADataObjectWithoutAVersionIsReadButNotWrittenUntilItHasOne) {
    const SampleFile& file = kTokenData.file;
    // A missing attribute makes filling report an error and an empty one does not, yet in both
    // cases the fields are filled and the version reads as empty.
    const std::pair<const char*, ARC_RESULT> cases[] = {{"", ARC_E_ELEMENT_MISSING},
                                                        {R"(Version="")", ARC_S_OK}};
    for (const auto& [version, whenFilled] : cases) {
        const StorePtr store =
            StoreIn(file, Replaced(file.Content(), R"(Version="1.0.0.0")", version));
        CRVDataRecord record = kTokenData.Query();
        EXPECT_EQ(store->LookupObject(record, TYPE_RV_FILLMODE_NONE), ARC_S_OK);
        EXPECT_EQ(store->LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE), whenFilled);
        EXPECT_EQ(FieldsOf(record), kTokenData.fields);
        EXPECT_EQ(DataSetOf(record).GetVersion(), L"");
        EXPECT_EQ(store->SetObject(record), ARC_E_INVALID_ARG);
        DataSetOf(record).SetVersion(L"2.0.0.0");
        EXPECT_EQ(store->SetObject(record), ARC_S_OK);
    }
}

TEST_F(TokenObjects, SeveralCommonKeysAreListedAndReplacedButNotFound) {
    const SampleFile& file = kCommonKey.file;
    const StorePtr store = StoreWith(
        file, R"(<Data KeyId="a"/><Data Id="b"/><Data Id="c" KeyId="d"/><Data KeyId="a"/>)");
    std::vector<std::string> listed;
    for (const Fields& fields : AllFields(*store)) {
        listed.push_back(fields.at("id").outputs);
    }
    // Data objects, which have an Id, are listed before common keys, which have a KeyId. The third
    // element has both and is listed twice, as 'c' and as 'd'.
    EXPECT_THAT(listed, ElementsAre("'b'", "'c'", "'a'", "'d'", "'a'"));

    CRVDataRecord key = kCommonKey.replacement();
    // With three common keys in the store the answer is a failure and not ARC_E_NOT_FOUND, though
    // none is called "other".
    EXPECT_EQ(store->LookupObject(key, TYPE_RV_FILLMODE_NONE), ARC_E_FAILED);
    EXPECT_EQ(store->AddObject(key), ARC_E_FAILED);
    EXPECT_EQ(store->RemoveObject(key), ARC_E_FAILED);
    EXPECT_EQ(store->SetObject(key), ARC_S_OK);

    // Removal asks for an identifier, though it compares none.
    EXPECT_EQ(store->RemoveObject(kCommonKey.blank()), ARC_E_ELEMENT_MISSING);
    // SetObject put one key in place of all three, and the element that was also data object "c"
    // went with them.
    EXPECT_EQ(SavedRecords(file, *store), R"(<Data Id="b"/><Data KeyId="other"/>)");
}

}  // namespace
}  // namespace ZURARADir::test
