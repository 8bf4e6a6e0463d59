/*
 * Runs one set of tests over the binary fields of many data set classes. A Field hides the class
 * behind functions that set, get, query and remove the value in a generic record; the FIELD macro
 * and FieldOf build these from member pointers, and kFields lists the results. The BinaryField
 * fixture moves records to and from files, with the % in a field's stored form replaced by the
 * value under test. The tests cover round trips, refused arguments, damaged or incomplete records,
 * the store's operations and the modification stamp.
 */
#include <algorithm>
#include <tuple>

#include "tests/archives/hand_written.h"

namespace ZURARADir::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A field of bytes with its four operations.
struct Field {
    std::string name;
    TYPE_RV_ARCHIVE archive;
    std::string stored;  ///< The record in a file, with % for the value.

    // Each call makes a new data set without a value, so tests can hold several independent
    // records of one class.
    std::function<CRVDataRecord()> newRecord;
    std::function<ARC_RESULT(const CRVDataRecord&, const std::uint8_t*, std::uint32_t)> set;
    std::function<ARC_RESULT(const CRVDataRecord&, Blob&)> get;
    std::function<ARC_RESULT(const CRVDataRecord&)> has;
    std::function<ARC_RESULT(const CRVDataRecord&)> remove;

    CRVDataRecord RecordWith(const Bytes& value) const {
        CRVDataRecord record = newRecord();
        Must(set(record, value.data(), static_cast<std::uint32_t>(value.size())));
        return record;
    }

    /// The result of the getter, which must hand out this value or, when it fails, nothing.
    ARC_RESULT Read(const CRVDataRecord& record, const Bytes& expected = kAbc) const {
        Blob value;
        // A stale length is put in first, so a getter that fails must reset it to 0 to pass the
        // checks below.
        value.length = 99;
        const ARC_RESULT result = get(record, value);
        // A failed read and a read of the empty value look alike to the caller, with a null
        // pointer and length 0. The result code tells them apart.
        const Bytes handedOut = result == ARC_S_OK ? expected : Bytes();
        EXPECT_EQ(value.length, handedOut.size());
        EXPECT_EQ(value.data == nullptr, handedOut.empty());
        EXPECT_EQ(value.data ? value.Value() : Bytes(), handedOut);
        return result;
    }
};

/// The extras go in behind the bytes, and must come out with them.
template <class DataSet, class Set, class Get, class... Extras>
Field FieldOf(const char* name, Set set, Get get, ARC_RESULT (DataSet::*has)() const,
              ARC_RESULT (DataSet::*remove)(), TYPE_RV_ARCHIVE archive, const std::string& stored,
              Extras... extras) {
    // The cast is to a reference, so a record of another class throws std::bad_cast instead of
    // giving a null pointer.
    const auto in = [](const CRVDataRecord& record) {
        return &dynamic_cast<DataSet&>(*record.GetDataPointer());
    };
    return {
        name,
        archive,
        stored,
        [] { return CRVDataRecord(new DataSet); },
        [=](const CRVDataRecord& record, const std::uint8_t* data, std::uint32_t length) {
            // The extras were captured by value and follow the bytes as further arguments. With 3U
            // and 5U the call becomes set(data, length, 3, 5).
            return (in(record)->*set)(data, length, extras...);
        },
        [=](const CRVDataRecord& record, Blob& value) {
            // One default-constructed slot per extra. std::apply passes the slots by reference as
            // output arguments, so a field with extras 3U and 5U must fill them with 3 and 5.
            // Without extras the tuple is empty and the comparison below holds trivially.
            std::tuple<Extras...> read;
            const ARC_RESULT result = std::apply(
                [&](auto&... out) { return (in(record)->*get)(value.data, value.length, out...); },
                read);
            EXPECT_TRUE(result != ARC_S_OK || read == std::tuple(extras...));
            return result;
        },
        [=](const CRVDataRecord& record) { return (in(record)->*has)(); },
        [=](const CRVDataRecord& record) { return (in(record)->*remove)(); }};
}

// The two names are pasted into class and member names: FIELD(Token, TokenEncKey, ...) takes
// SetTokenEncKey and its three siblings from CRvArcTokenDataSet and is named "Token.TokenEncKey".
// What follows is the archive type, the stored form and then the extras, in the order in which the
// setter takes them.
#define FIELD(Kind, Name, ...)                                                                     \
    FieldOf(#Kind "." #Name, &CRvArc##Kind##DataSet::Set##Name, &CRvArc##Kind##DataSet::Get##Name, \
            &CRvArc##Kind##DataSet::Has##Name, &CRvArc##Kind##DataSet::Remove##Name, __VA_ARGS__)

std::string Feature(const std::string& name, const std::string& content) {
    // Content() is expected to show an asterisk in place of the Modified stamp, which lets a
    // record with a changing time be compared as text.
    return "<Feature Name=\"" + name + "\">" + content + R"(<FProperties Modified="*"/></Feature>)";
}

constexpr TYPE_RV_ARCHIVE kFeatures = TYPE_RV_ARCHIVE_FEATURE_USER;
const std::string kSecret =
    R"(<KeyMigrationSecret EncSchema="3" PlainTextSize="5">%</KeyMigrationSecret>)";
const std::string kOtp = R"(<OTPRecoveryData EncSchema="3" PlainTextSize="5">%</OTPRecoveryData>)";
const std::string kRecovery = R"(<KeyRecoveryData Status="7">%</KeyRecoveryData>)";
const std::string kModulus = "<TokenModulus>%</TokenModulus>";
const std::string kPubKey = "<TokenPubKey>" + kModulus + "</TokenPubKey>";

// Objects in one source file are initialized from top to bottom, so the strings used here must be
// defined above the table. The extras have to agree with the stored form: 3U and 5U stand for
// EncSchema="3" and PlainTextSize="5".
const Field kFields[] = {
    FIELD(FeatureUPREnv, UPREnvData, kFeatures, Feature("UPREnv", "<UPREnv>%</UPREnv>")),
    FIELD(FeatureUPREnv, HashPRTRPublicKey, kFeatures,
          Feature("UPREnv", "<HashPRTRPublicKey>%</HashPRTRPublicKey>")),
    FIELD(FeatureUPREnv, KeyMigrationSecret, kFeatures, Feature("UPREnv", kSecret), 3U, 5U),
    FIELD(FeatureUPREnv, OTPRecoveryData, kFeatures, Feature("UPREnv", kOtp), 3U, 5U),
    FIELD(FeatureUPREnv, KeyRecoveryData, kFeatures, Feature("UPREnv", kRecovery), 7U),
    FIELD(FeatureEmRecUser, KeyMigrationSecret, kFeatures, Feature("EmRecUser", kSecret), 3U, 5U),
    FIELD(FeatureEmRecUser, OTPRecoveryData, kFeatures, Feature("EmRecUser", kOtp), 3U, 5U),
    FIELD(FeatureEmRecUser, KeyRecoveryData, kFeatures, Feature("EmRecUser", kRecovery), 7U),
    FIELD(FeatureEmRecUser, HashEmTokenPubKey, kFeatures,
          Feature("EmRecUser", "<HashEmTokenPubKey>%</HashEmTokenPubKey>")),
    FIELD(FeaturePRTRPublicKey, PRTRPublicKey, kFeatures,
          Feature("PRTRPubKey", "<PRTRPublicKey>" + kModulus + "</PRTRPublicKey>")),
    FIELD(FeatureEmTokenPubKey, EmTokenPubKey, kFeatures, Feature("EmTokenPubKey", kPubKey)),
    FIELD(FeatureTokenMigTicket, TokenMigTicket, kFeatures,
          Feature("TokenMigTicket", "<TokenMigrationTicket>%</TokenMigrationTicket>")),
    FIELD(TokenPubKey, TokenPubKey, TYPE_RV_ARCHIVE_EMREC_TOKEN_PUBKEY, kPubKey),
    FIELD(Token, TokenPubKey, TYPE_RV_ARCHIVE_EMREC_TOKEN, kPubKey),
    FIELD(Token, TokenEncKey, TYPE_RV_ARCHIVE_EMREC_TOKEN,
          R"(<TokenEncKey EncSchema="3">%</TokenEncKey>)", 3U),
    FIELD(MigDestInfo, DestPublicKey, TYPE_RV_ARCHIVE_MIGRATION_INFO,
          R"(<DestPublicKey UUID="K1">%</DestPublicKey>)", std::wstring(L"K1")),
    FIELD(PwdResetCode, Data, TYPE_RV_ARCHIVE_PWDRESET_CODE, "<UPRCode>%</UPRCode>"),
    FIELD(PwdResetUserData, Data, TYPE_RV_ARCHIVE_PWDRESET_USERDATA, "<UPREnvK>%</UPREnvK>"),
};

// The name must be one from kFields, spelled as FIELD builds it, for example "Token.TokenPubKey".
const Field& FieldNamed(const std::string& name) {
    return *std::ranges::find(kFields, name, &Field::name);
}

class BinaryField : public HandWrittenTest {
protected:
    // The record goes into an archive opened without any content, so Content() afterwards shows
    // nothing but what this record wrote.
    void Save(const Field& field, const CRVDataRecord& record) const {
        auto archive = OpenWith(field.archive);
        SaveRecord(archive, record);
    }

    /// The record of a file that holds this where the field's own record would stand.
    CRVDataRecord Load(const Field& field, const std::string& stored) const {
        // Features and migration information stand inside a MachineSID element in the file, so
        // their stored form is wrapped in one. The other kinds are stored without it.
        const bool ofMachine =
            field.archive == kFeatures || field.archive == TYPE_RV_ARCHIVE_MIGRATION_INFO;
        const std::string machine = R"(<MachineSID Id="S-1-5-21-1-2-3">%</MachineSID>)";
        const auto archive =
            OpenWith(field.archive, ofMachine ? Replaced(machine, "%", stored) : stored);
        CRVDataRecord record = field.newRecord();
        // The empty record tells the store which class to look for. The lookup must succeed even
        // if the value inside is damaged, since that is reported later by the getter.
        Must(DefaultStore(archive)->LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE));
        return record;
    }
};

TEST_F(BinaryField, GoesIntoAFileAndBackAndIsRemoved) {
    for (const Field& field : kFields) {
        SCOPED_TRACE(field.name);
        // The record starts with another value, so the following set has to replace it rather than
        // add to it.
        const CRVDataRecord written = field.RecordWith(kA);
        Must(field.set(written, kAbc.data(), 3));
        Save(field, written);
        EXPECT_THAT(Content(), HasSubstr(Replaced(field.stored, "%", kStoredAbc)));

        // The file is opened as an unknown kind, so the archive must recognize its kind from the
        // content.
        const auto store = DefaultStore(manager.Open(TYPE_RV_ARCHIVE_UNKNOWN, path, ARC_ACCESS_READ,
                                                     ARC_OPEN_EXISTING, kMachineSid));
        CRVArcDataSetIterator records(store.get());
        Must(records.GetAllObjects());
        // This has to stop the test on failure, because front() needs a record to be there.
        ASSERT_EQ(records->size(), 1U);
        const CRVDataRecord& record = *records->front();
        EXPECT_EQ(field.has(record), ARC_S_OK);
        EXPECT_EQ(field.Read(record), ARC_S_OK);

        // Removal works on the record in memory, even though the archive was opened just for
        // reading. A second removal, like has and get, reports ARC_E_NOT_FOUND.
        EXPECT_EQ(field.remove(record), ARC_S_OK);
        EXPECT_EQ(field.has(record), ARC_E_NOT_FOUND);
        EXPECT_EQ(field.Read(record), ARC_E_NOT_FOUND);
        EXPECT_EQ(field.remove(record), ARC_E_NOT_FOUND);
    }
}

TEST_F(BinaryField, TakesTheEmptyValueButNoPointerOrLengthAlone) {
    for (const Field& field : kFields) {
        SCOPED_TRACE(field.name);
        const CRVDataRecord record = field.RecordWith(kAbc);
        // A pointer with length 0 and a null pointer with length 1 are both refused, and the read
        // below shows that the old value is still in place.
        EXPECT_EQ(field.set(record, kA.data(), 0), ARC_E_INVALID_ARG);
        EXPECT_EQ(field.set(record, nullptr, 1), ARC_E_INVALID_ARG);
        EXPECT_EQ(field.Read(record), ARC_S_OK);

        // A null pointer together with length 0 is the valid way to set an empty value. It is
        // stored as two empty elements and reads back with ARC_S_OK, which differs from a removed
        // value.
        Must(field.set(record, nullptr, 0));
        Save(field, record);
        const std::string stored = Replaced(field.stored, "%", "<BinaryData/><VerifyData/>");
        EXPECT_THAT(Content(), HasSubstr(stored));
        EXPECT_EQ(field.Read(Load(field, stored), {}), ARC_S_OK);
    }
}

TEST_F(BinaryField, IsPresentButNotHandedOutWhenItIsDamaged) {
    for (const Field& field : kFields) {
        // In turn: a changed byte, bytes missing beside their digest, a character that is no hex
        // digit, and bytes without a digest. The has call still succeeds for all of them, so
        // presence says nothing about whether the value can be read.
        const std::pair<std::string, ARC_RESULT> cases[] = {
            {Replaced(kStoredAbc, "616263", "616264"), ARC_E_FAILED},
            {Replaced(kStoredAbc, "616263", ""), ARC_E_FAILED},
            {Replaced(kStoredAbc, "616263", "61626G"), ARC_E_UNEXPECTED},
            {"<BinaryData>616263</BinaryData>",
             field.name == "PwdResetUserData.Data" ? ARC_E_NOT_FOUND : ARC_E_FAILED},
        };
        for (const auto& [value, expected] : cases) {
            SCOPED_TRACE(field.name + ": " + value);
            const CRVDataRecord record = Load(field, Replaced(field.stored, "%", value));
            EXPECT_EQ(field.has(record), ARC_S_OK);
            EXPECT_EQ(field.Read(record), expected);
        }
    }
}

TEST_F(BinaryField, AnswersAnotherProgramsRecordInTheWayOfItsKind) {
    // This is the element with its value already filled in. The value replaces % before the part
    // is cut out, so the text to cut must contain it too.
    const std::string modulus = Replaced(kModulus, "%", kStoredAbc);
    const std::string bytes = "<BinaryData>616263</BinaryData>";
    const struct {
        std::string field, from, to;
        ARC_RESULT has, get;
    } cases[] = {
        {"FeaturePRTRPublicKey.PRTRPublicKey", modulus, "", 0, ARC_E_ELEMENT_MISSING},
        {"FeatureEmTokenPubKey.EmTokenPubKey", modulus, "", 0, ARC_E_UNEXPECTED},
        {"Token.TokenPubKey", modulus, "", ARC_E_NOT_FOUND, ARC_E_NOT_FOUND},
        {"Token.TokenEncKey", R"( EncSchema="3")", "", 0, ARC_E_UNEXPECTED},
        {"FeatureUPREnv.KeyMigrationSecret", R"( EncSchema="3")", "", 0, ARC_E_UNEXPECTED},
        {"FeatureEmRecUser.OTPRecoveryData", R"("3")", R"("4294967299")", 0, ARC_S_OK},
        {"MigDestInfo.DestPublicKey", R"( UUID="K1")", "", 0, ARC_E_UNEXPECTED},
        {"MigDestInfo.DestPublicKey", bytes, "", ARC_E_NOT_FOUND, ARC_E_NOT_FOUND},
        {"PwdResetCode.Data", bytes, "", ARC_E_NOT_FOUND, ARC_E_NOT_FOUND},
        {"FeatureTokenMigTicket.TokenMigTicket", bytes, "", 0, ARC_E_FAILED},
    };
    for (const auto& [name, from, to, has, get] : cases) {
        SCOPED_TRACE(name + ": " + from);
        const Field& field = FieldNamed(name);
        const CRVDataRecord record =
            Load(field, Replaced(Replaced(field.stored, "%", kStoredAbc), from, to));
        EXPECT_EQ(field.has(record), has);
        EXPECT_EQ(field.Read(record), get);
        // Setting the value must mend the incomplete record, including a missing attribute,
        // because Read also compares the extras.
        Must(field.set(record, kA.data(), 1));
        EXPECT_EQ(field.Read(record, kA), ARC_S_OK);
    }
}

TEST_F(BinaryField, TravelsInARecordThatItsStoreKeepsOnce) {
    constexpr TYPE_RV_FILLMODE kNoSuchMode{5};
    for (const Field& field : kFields) {
        SCOPED_TRACE(field.name);
        const auto store = DefaultStore(OpenWith(field.archive));
        CRVDataRecord record = field.RecordWith(kA);
        // The record is looked for before the mode is examined: an unknown mode gives
        // ARC_E_NOT_FOUND while the record is absent, and ARC_E_INVALID_ARG further down once it
        // is there.
        EXPECT_EQ(store->LookupObject(record, kNoSuchMode), ARC_E_NOT_FOUND);
        EXPECT_EQ(store->AddObject(record), ARC_S_OK);
        EXPECT_EQ(store->AddObject(record), ARC_E_ALREADY_EXISTS);
        // The store now holds kAbc while the local record keeps kA. The reads below use this
        // difference to tell whether a lookup filled the record.
        EXPECT_EQ(store->SetObject(field.RecordWith(kAbc)), ARC_S_OK);
        auto& dataSet = dynamic_cast<CRvArcExportBase&>(*record.GetDataPointer());
        // The raised version makes SetObject refuse the record, while the lookups and the removal
        // below still accept it.
        dataSet.SetVersion(L"2.1");
        EXPECT_EQ(store->SetObject(record), ARC_E_INVALID_ARG);
        for (const Field& other : kFields) {
            if (other.archive != field.archive) {
                EXPECT_EQ(store->SetObject(other.newRecord()), ARC_E_INVALID_ARG) << other.name;
            }
        }
        // One entry shows that the refused calls added nothing and that the replacement did not
        // create a second record.
        EXPECT_THAT(ListedRecords(*store), ElementsAre(dataSet.GetObjectType()));

        EXPECT_EQ(store->LookupObject(record, kNoSuchMode), ARC_E_INVALID_ARG);
        // A lookup without filling confirms that the record exists but leaves kA in it. The lookup
        // from the archive then overwrites it with kAbc.
        EXPECT_EQ(store->LookupObject(record, TYPE_RV_FILLMODE_NONE), ARC_S_OK);
        EXPECT_EQ(field.Read(record, kA), ARC_S_OK);
        EXPECT_EQ(store->LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE), ARC_S_OK);
        EXPECT_EQ(field.Read(record, kAbc), ARC_S_OK);

        EXPECT_EQ(store->RemoveObject(record), ARC_S_OK);
        EXPECT_EQ(store->RemoveObject(record), ARC_E_NOT_FOUND);
        EXPECT_THAT(ListedRecords(*store), IsEmpty());
    }
}

TEST_F(BinaryField, StampsItsFeatureWhenItIsSetOrRemoved) {
    // The Flags attribute is there to show that stamping changes Modified and leaves the rest of
    // the properties alone.
    const std::string old = R"(<FProperties Modified="long ago" Flags="9"/>)";
    for (const Field& field : kFields) {
        if (field.archive == kFeatures) {
            SCOPED_TRACE(field.name);
            const std::string stored = Replaced(Replaced(field.stored, "%", kStoredAbc),
                                                R"(<FProperties Modified="*"/>)", old);
            for (const bool removes : {false, true}) {
                // The record is loaded afresh for both rounds, so each starts from the old stamp
                // and has a value to remove.
                const CRVDataRecord record = Load(field, stored);
                Must(removes ? field.remove(record) : field.set(record, kA.data(), 1));
                Save(field, record);
                EXPECT_THAT(Content(), HasSubstr(Replaced(old, "long ago", "*")));
            }
        }
    }
}

}  // namespace
}  // namespace ZURARADir::test
