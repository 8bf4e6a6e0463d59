/*
 * Pins down what the setters of each data set accept, what they refuse and what a refusal leaves
 * behind. Two helpers carry most of the tests: one runs calls that must all fail and compares the
 * saved file before and after, the other runs calls that must succeed and reads the record back
 * from a saved file. Both take a function for one data set class, so the tests pass lambdas
 * without captures. The last tests cover rules of single kinds, such as time stamps, the place of
 * new elements and repeated thumbprints.
 */
#include "tests/keydata/key_data_fixture.h"

namespace ZURARADir::test {
namespace {

using testing::AllOf;

using TssKey = CRvArcTssPsKeyDataSet;

// One byte, so a call that passes it may give a length of 1 or 0 but no more.
constexpr std::uint8_t kByte[] = {0x77};
// Contains the bell character, which XML 1.0 does not allow in a document.
constexpr const wchar_t* kUnstorable = L"bell\a";

class Setters : public KeyDataTest {
protected:
    /// Runs calls on the sample's record, which must be saved afterwards as it was before.
    template <class DataSet>
    void ExpectRefused(const Sample& sample, std::vector<ARC_RESULT> (*calls)(DataSet&),
                       ARC_RESULT result = ARC_E_INVALID_ARG) const {
        SCOPED_TRACE(sample.name);
        const StorePtr store = StoreIn(sample.file);
        const CRVDataRecord record = Find(*store, sample);
        // Writes the record back once before the first snapshot, so that both snapshots have taken
        // the same path and a difference can come from the calls alone.
        Must(store->SetObject(record));
        const std::string before = Saved(sample.file, *store);

        // One result code is expected of all the calls, so those that fail with another code need
        // a separate ExpectRefused.
        EXPECT_THAT(calls(DataSetOf<DataSet>(record)), testing::Each(result));
        Must(store->SetObject(record));
        EXPECT_EQ(Saved(sample.file, *store), before);
    }

    /// Runs calls on the sample's record, and reads it back from a file.
    template <class DataSet>
    Fields After(const Sample& sample, void (*calls)(DataSet&)) const {
        // Starts from the filled sample, so values that the calls don't touch keep the sample's
        // contents and can be checked too.
        const CRVDataRecord record = sample.filled();
        calls(DataSetOf<DataSet>(record));
        const StorePtr store = StoreIn(sample.file);
        Must(store->SetObject(record));
        // Looks the record up by the sample's own key, so the calls must not change a key that
        // identifies it.
        return FieldsOf(Find(*StoreIn(sample.file, Saved(sample.file, *store)), sample));
    }

    static auto Gives(const std::string& field, const std::string& outputs,
                      ARC_RESULT result = ARC_S_OK) {
        // Matches one field by its result code and its printed outputs together, and ignores the
        // others.
        return testing::Contains(testing::Pair(field, Answer{result, outputs}));
    }
};

// Serves the certificate and the data object, whose SetAttribute takes no object class. A length
// of zero with a buffer is refused just like a null buffer with a length: the two must agree.
std::vector<ARC_RESULT> SetBadAttributes(auto& object) {
    return {object.SetId(L""), object.SetId(kUnstorable), object.SetAttribute(kCkaLabel, kByte, 0),
            object.SetAttribute(kCkaValue, kByte, 0), object.SetAttribute(kCkaValue, nullptr, 1)};
}

TEST_F(Setters, ChangeNothingWhenTheyRefuseAnArgument) {
    // The arguments beside each bad one are valid and differ from the sample's, so a setter that
    // stored them before refusing would change the saved file. The key blob may not be empty, even
    // with a null buffer and a length of zero.
    ExpectRefused<TssKey>(kTssKey, [](auto& key) {
        return std::vector{key.SetUUID(L""),
                           key.SetUUID(kUnstorable),
                           key.SetParentKeyInfo(L"", L"USER"),
                           key.SetParentKeyInfo(L"other", L""),
                           key.SetParentKeyInfo(L"other", kUnstorable),
                           key.SetBinaryKeyData(0, nullptr),
                           key.SetBinaryKeyData(0, kByte),
                           key.SetBinaryKeyData(1, nullptr),
                           key.SetKeyMigrationSecret(kByte, 0, 9, 9),
                           key.SetKeyMigrationSecret(nullptr, 1, 9, 9)};
    });
    // Identifier 1 is taken in the sample, yet the empty key name gives ARC_E_INVALID_ARG: the
    // arguments are checked before the search for a duplicate.
    ExpectRefused<CRvArcTpmcpContainerDataSet>(kContainer, [](auto& container) {
        return std::vector{container.SetName(L""), container.AddKey(1, 0, L"", false),
                           container.AddKey(2, 0, kUnstorable, false)};
    });
    ExpectRefused<CRvArcTpmcpDefaultContainerDataSet>(kDefaultContainer, [](auto& container) {
        return std::vector{container.SetName(L""), container.SetName(kUnstorable)};
    });
    // An empty thumbprint is a bad argument even for the query and the removal, which otherwise
    // answer ARC_E_NOT_FOUND for one that is not there.
    ExpectRefused<CRvArcCapiCertDataSet>(kCertificateStore, [](auto& store) {
        return std::vector{store.SetStoreName(L""),
                           store.SetCertificate(L"", kByte, 1),
                           store.SetCertificate(kUnstorable, kByte, 1),
                           store.SetCertificate(L"ab", kByte, 0),
                           store.SetCertificate(L"ab", nullptr, 1),
                           store.HasCertificate(L""),
                           store.RemoveCertificate(L"")};
    });
    ExpectRefused<CRvArcTpmckKeyDataSet>(kTokenKey, [](auto& key) {
        return std::vector{key.SetId(L""), key.SetTcpaKeyUUID(L""), key.SetTcpaKeyUUID(kUnstorable),
                           key.SetAttribute(kCkaLabel, kCkoPublicKey, kByte, 0),
                           key.SetAttribute(kCkaLabel, kCkoPublicKey, nullptr, 1)};
    });
    ExpectRefused<CRvArcTpmckCertificateDataSet>(kTokenCertificate, SetBadAttributes);
    ExpectRefused<CRvArcTpmckDataDataSet>(kTokenData, SetBadAttributes);
    // The empty first text is refused here beside a key of one byte; the test of empty values
    // passes it with no bytes and succeeds.
    ExpectRefused<CRvArcTpmckDataDataSet>(kTokenData, [](auto& object) {
        return std::vector{
            object.SetEncryptionProperties(9, 9, 9, L"", L"type", L"iv", kByte, 1),
            object.SetEncryptionProperties(9, 9, 9, L"uuid", L"type", kUnstorable, kByte, 1),
            object.SetEncryptionProperties(9, 9, 9, L"uuid", L"type", L"iv", nullptr, 1)};
    });
    ExpectRefused<CRvArcTpmckCommonSymKeyDataSet>(kCommonKey, [](auto& key) {
        return std::vector{key.SetKeyId(L""),
                           key.SetEncryptionProperties(9, 9, L"", L"type", L"iv", kByte, 1),
                           key.SetEncryptionProperties(9, 9, L"uuid", kUnstorable, L"iv", kByte, 1),
                           key.SetEncryptionProperties(9, 9, L"uuid", L"type", L"iv", kByte, 0)};
    });
    ExpectRefused<CRvArcTpmOwnerDataDataSet>(kOwnerData, [](auto& owner) {
        // Declared inside the lambda, because a capture would prevent its conversion to a function
        // pointer. The third call has both a bad date and a length that does not fit its buffer,
        // and the buffer decides the result code.
        const std::wstring date = L"2025-01-01T00:00:00Z";
        return std::vector{owner.SetData(L"v", L"a", date, L"u", kUnstorable, 9, kByte, 1),
                           owner.SetData(L"v", L"a", date, L"u", L"m", 9, nullptr, 4),
                           owner.SetData(L"v", L"a", L"no date", L"u", L"m", 9, kByte, 0)};
    });
}

TEST_F(Setters, ADateThatDoesNotParseLeavesTheOwnerDataWhole) {
    ExpectRefused<CRvArcTpmOwnerDataDataSet>(
        kOwnerData,
        [](auto& owner) {
            // 2023 is not a leap year, so its 29 February does not parse, while the sample's
            // 2024-02-29 does. The code differs from that of other bad arguments, hence the
            // separate test.
            return std::vector{
                owner.SetData(L"v", L"a", L"", L"u", L"m", 9, kByte, 1),
                owner.SetData(L"v", L"a", L"2023-02-29T00:00:00", L"u", L"m", 9, kByte, 1)};
        },
        ARC_E_UNEXPECTED);
}

TEST_F(Setters, AContainerKeepsTheKeyThatHasTheIdentifier) {
    ExpectRefused<CRvArcTpmcpContainerDataSet>(
        kContainer,
        [](auto& container) { return std::vector{container.AddKey(1, 9, L"other", true)}; },
        ARC_E_ALREADY_EXISTS);
}

// A null buffer with a length of zero is the accepted way to give an empty value.
void SetEmptyAttributes(auto& object) {
    Must(object.SetAttribute(kCkaLabel, nullptr, 0));
    Must(object.SetAttribute(kCkaValue, nullptr, 0));
}

TEST_F(Setters, EmptyValuesReadBackWithOrWithoutABufferAsTheKindHasIt) {
    // In the expected outputs "null" means that the getter gives no buffer and "[]" that it gives
    // one without bytes. Which of them an empty value reads back as depends on the kind and the
    // field.
    EXPECT_THAT(After<TssKey>(kTssKey,
                              [](auto& key) { Must(key.SetKeyMigrationSecret(nullptr, 0, 4, 8)); }),
                Gives("secret", "null 4 8"));
    EXPECT_THAT(
        After<CRvArcCapiCertDataSet>(
            kCertificateStore, [](auto& store) { Must(store.SetCertificate(L"ab", nullptr, 0)); }),
        Gives("ab", "null"));
    EXPECT_THAT(
        After<CRvArcTpmckKeyDataSet>(
            kTokenKey,
            [](auto& key) { Must(key.SetAttribute(kCkaLabel, kCkoPublicKey, nullptr, 0)); }),
        Gives("label", "[]"));

    const auto emptyAttributes = AllOf(Gives("label", "[]"), Gives("value", "[]"));
    EXPECT_THAT(After<CRvArcTpmckCertificateDataSet>(kTokenCertificate, SetEmptyAttributes),
                emptyAttributes);
    EXPECT_THAT(After<CRvArcTpmckDataDataSet>(kTokenData, SetEmptyAttributes), emptyAttributes);

    const auto emptyDataKey = [](auto& object) {
        Must(object.SetEncryptionProperties(4, 5, 6, L"", L"type", L"", nullptr, 0));
    };
    // The value must survive, although its encryption properties are replaced as a whole.
    EXPECT_THAT(After<CRvArcTpmckDataDataSet>(kTokenData, emptyDataKey),
                AllOf(Gives("encryption", "4 5 6 '' 'type' '' null"), Gives("value", "[DA7A]")));
    const auto emptyCommonKey = [](auto& key) {
        Must(key.SetEncryptionProperties(5, 6, L"", L"", L"iv", nullptr, 0));
    };
    EXPECT_THAT(After<CRvArcTpmckCommonSymKeyDataSet>(kCommonKey, emptyCommonKey),
                Gives("encryption", "5 6 '' '' 'iv' null"));
    const auto emptyOwner = [](auto& owner) {
        Must(owner.SetData(L"", L"", L"2025-01-01T00:00:00Z", L"", L"", 4, nullptr, 0));
    };
    EXPECT_THAT(After<CRvArcTpmOwnerDataDataSet>(kOwnerData, emptyOwner),
                Gives("data", "'' '' '2025-01-01T00:00:00Z' '' '' 4 []"));
}

TEST_F(Setters, APlainTextSizeOfZeroLeavesTheEarlierOne) {
    // The filled sample has a size of 32. Passing 0 keeps it, while the bytes and the other number
    // are replaced: [77] 4 32.
    EXPECT_THAT(
        After<TssKey>(kTssKey, [](auto& key) { Must(key.SetKeyMigrationSecret(kByte, 1, 4, 0)); }),
        Gives("secret", "[77] 4 32"));
}

TEST_F(Setters, BindingDataNeedsAnEarlierSetterAndGoesWithNoBytes) {
    // A key fresh from its constructor has no place for binding data yet; the samples set it after
    // other values.
    EXPECT_EQ(TssKey().SetKeyBindData(1, kByte), ARC_E_NOT_FOUND);
    const auto removed = Gives("binding", "null", ARC_E_NOT_FOUND);
    // Here a length of zero with a buffer, and below a null buffer with a length, remove the data
    // instead of being refused as in other setters.
    EXPECT_THAT(After<TssKey>(kTssKey, [](auto& key) { Must(key.SetKeyBindData(0, kByte)); }),
                removed);
    EXPECT_THAT(After<TssKey>(kTssKey, [](auto& key) { Must(key.SetKeyBindData(1, nullptr)); }),
                removed);
}

TEST_F(Setters, EachOneStampsATssKeyUnlessItRefuses) {
    // Takes the unchanged fixture, because the exact time is needed and the outlines used in these
    // tests show Modified as an asterisk.
    const StorePtr store = StoreIn(kTssKey.file, Fixture(kTssKey.file.fixture));
    const auto timeAfter = [&](ARC_RESULT (*call)(TssKey&)) {
        const CRVDataRecord record = Find(*store, kTssKey);
        // The result is ignored on purpose, as one of the calls is meant to be refused.
        call(DataSetOf<TssKey>(record));
        std::wstring time;
        Must(DataSetOf(record).GetModificationTime(time));
        return time;
    };
    const std::wstring stored = L"2024-02-29T08:15:00.250";
    EXPECT_EQ(timeAfter([](auto& key) { return key.SetUUID(L""); }), stored);
    // Compares text: with year, month, day and time in falling order of weight and fixed widths,
    // the later time is also the greater string.
    EXPECT_GT(timeAfter([](auto& key) { return key.SetUUID(L"other"); }), stored);
    EXPECT_GT(timeAfter([](auto& key) { return key.SetParentKeyInfo(L"other", L"USER"); }), stored);
    EXPECT_GT(timeAfter([](auto& key) { return key.SetBinaryKeyData(1, kByte); }), stored);
    EXPECT_GT(timeAfter([](auto& key) { return key.SetKeyMigrationSecret(kByte, 1, 0, 0); }),
              stored);
    // Removing the binding data counts as a change and stamps the key too.
    EXPECT_GT(timeAfter([](auto& key) { return key.SetKeyBindData(0, nullptr); }), stored);

    // Preset so that the test shows the getter clearing its output even when it fails.
    std::wstring time = L"stale";
    EXPECT_EQ(TssKey().GetModificationTime(time), ARC_E_NOT_FOUND);
    EXPECT_EQ(time, L"");
}

TEST_F(Setters, ANewKeyBlobGoesLastAndLeavesWhatOtherProgramsHaveAdded) {
    // None of these elements belongs to the key blob, so they must stay as they are and in their
    // order, VendorData included.
    const std::string foreign = R"(<Name>Signing</Name><DProperties Flags="1"/>)";
    const std::string vendorData = "<VendorData>00FF</VendorData>";
    const std::string start =
        R"(<Key UUID="signing-key"><KProperties Modified="*" Type="5"/>)" + foreign;
    const StorePtr store = StoreWith(
        kTssKey.file, start + "<BinaryData/><BinaryData/><VerifyData/>" + vendorData + "</Key>");
    const CRVDataRecord record = Find(*store, kTssKey);
    // All the old BinaryData and VerifyData elements go, both copies of the first included, and
    // one new pair follows VendorData. VerifyData is computed from the new bytes, so its expected
    // digits must change with them.
    Must(DataSetOf<TssKey>(record).SetBinaryKeyData(3, Hex("616263").data()));
    EXPECT_EQ(ElementOf(kTssKey.file, record),
              start + vendorData +
                  "<BinaryData>616263</BinaryData>"
                  "<VerifyData>A9993E364706816ABA3E25717850C26C9CD0D89D</VerifyData></Key>");
}

TEST_F(Setters, OfTwoCertificatesUnderAThumbprintTheLastIsReadAndTheFirstRemoved) {
    const SampleFile& file = kCertificateStore.file;
    const std::string unnamed = "<Certificate><CertData/></Certificate>";
    // Turns "AB" into a second "ab" and puts a certificate without a thumbprint in front of it.
    // The first "ab" holds 3003020101 and the second 3003020102, so the value read tells which of
    // them was used.
    const StorePtr store =
        StoreIn(file, Replaced(file.Content(), R"(<Certificate Thumbprint="AB">)",
                               unnamed + R"(<Certificate Thumbprint="ab">)"));
    const CRVDataRecord record = Find(*store, kCertificateStore);
    // Refers to the data set inside the record, so each FieldsOf(record) below sees the changes
    // made through it.
    auto& certificates = DataSetOf<CRvArcCapiCertDataSet>(record);
    EXPECT_THAT(FieldsOf(record),
                AllOf(Gives("thumbprints", "'ab''ab'"), Gives("ab", "[3003020102]")));

    // One "ab" is taken out and the new one goes to the end: there are still two, and the last
    // one, 77, is read.
    Must(certificates.SetCertificate(L"ab", kByte, 1));
    EXPECT_THAT(FieldsOf(record), AllOf(Gives("thumbprints", "'ab''ab'"), Gives("ab", "[77]")));
    // Removes one certificate for each call, the first that matches, so 77 is still there
    // afterwards.
    Must(certificates.RemoveCertificate(L"ab"));
    EXPECT_THAT(FieldsOf(record), AllOf(Gives("thumbprints", "'ab'"), Gives("ab", "[77]")));
    EXPECT_EQ(certificates.HasCertificate(L"ab"), ARC_S_OK);

    Must(certificates.RemoveCertificate(L"ab"));
    EXPECT_EQ(certificates.HasCertificate(L"ab"), ARC_E_NOT_FOUND);
    EXPECT_EQ(certificates.RemoveCertificate(L"ab"), ARC_E_NOT_FOUND);
    // The certificate without a thumbprint was never listed, and neither setting nor removing has
    // touched it.
    EXPECT_EQ(ElementOf(file, record),
              R"(<LogicalStorage Name="Personal">)" + unnamed + "</LogicalStorage>");
}

}  // namespace
}  // namespace ZURARADir::test
