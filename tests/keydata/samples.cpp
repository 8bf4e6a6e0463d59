/*
 * Builds the samples that the tests share, each tied to one of five hand-written archives. A
 * template turns a key, one or two setter functions and the expected getter outputs into a sample
 * whose records are made anew on each request, so a test may change its record without affecting
 * another. The expected outputs are written out by hand and must agree with both the setters and
 * the fixture file. The samples are initialized at run time, so static initializers in other
 * source files may take their addresses but not read them.
 */
#include "tests/keydata/samples.h"

namespace ZURARADir::test {
namespace {

constexpr SampleFile kTssKeys = {TYPE_RV_ARCHIVE_TSSPS_USER, "keydata/fixtures/tss_keys.xml",
                                 L"tss_keys.xml"};
constexpr SampleFile kContainers = {TYPE_RV_ARCHIVE_TPMCP_USER, "keydata/fixtures/containers.xml",
                                    L"containers.xml"};
constexpr SampleFile kTokenObjects = {TYPE_RV_ARCHIVE_TPMCK_USER,
                                      "keydata/fixtures/token_objects.xml", L"token_objects.xml"};
constexpr SampleFile kCertificates = {TYPE_RV_ARCHIVE_CAPICERT_USER,
                                      "keydata/fixtures/certificates.xml", L"certificates.xml"};
constexpr SampleFile kOwnerFile = {TYPE_RV_ARCHIVE_OWNER_DATA, "keydata/fixtures/owner.tpm",
                                   L"owner.tpm"};

// DataSet must be named at each call, as it cannot be deduced from a lambda. The lambdas must
// capture nothing, or they would not convert to function pointers.
template <class DataSet>
Sample SampleOf(const char* name, const SampleFile& file, const wchar_t* key,
                void (*fill)(DataSet&), const std::map<std::string, std::string>& outputs,
                void (*fillOtherwise)(DataSet&) = nullptr) {
    const auto maker = [](const wchar_t* primaryKey, void (*setters)(DataSet&)) {
        // Copies the two pointers, so the key must be a literal or something else that lives as
        // long as the sample.
        return [=]() -> CRVDataRecord {
            Record<DataSet> record = primaryKey ? Record<DataSet>(primaryKey) : Record<DataSet>();
            // Null for blank records, and for the replacement when fillOtherwise is left out; such
            // a replacement holds its key and no values.
            if (setters) {
                setters(*record);
            }
            return record;
        };
    };
    Fields fields;
    for (const auto& [field, shown] : outputs) {
        // Each getter of a filled record is expected to succeed, so the tables below give the
        // outputs alone.
        fields[field] = {ARC_S_OK, shown};
    }
    // Positional, so the order must follow the members of Sample: blank, filled, fields,
    // replacement. The blank maker gets no key even if the sample has one.
    return {name,
            file,
            key,
            maker(nullptr, nullptr),
            maker(key, fill),
            fields,
            maker(key, fillOtherwise)};
}

}  // namespace

CRVDataRecord Sample::Query() const {
    CRVDataRecord record = blank();
    // Without a key the blank record is enough, since a store has one record of that kind.
    if (key) {
        Must(DataSetOf(record).SetPrimaryKey(key));
    }
    return record;
}

const Sample kTssKey = SampleOf<CRvArcTssPsKeyDataSet>(
    "TssKey", kTssKeys, L"signing-key",
    [](auto& key) {
        Must(key.SetParentKeyInfo(L"root-key", L"SYSTEM"));
        // The vector from Hex lives until the end of the statement, long enough for the call. The
        // length is given by hand and must match: six digits are 3 bytes.
        Must(key.SetBinaryKeyData(3, Hex("0A1B2C").data()));
        Must(key.SetKeyMigrationSecret(Hex("5EC2E7").data(), 3, 2, 32));
        // Must follow other setters, since a new key answers this one with ARC_E_NOT_FOUND.
        Must(key.SetKeyBindData(2, Hex("B1D0").data()));
    },
    {{"uuid", "'signing-key'"},
     {"parent", "'root-key' 'SYSTEM'"},
     {"blob", "[0A1B2C] true"},
     {"secret", "[5EC2E7] 2 32"},
     {"binding", "[B1D0]"}},
    [](auto& key) { Must(key.SetBinaryKeyData(1, Hex("77").data())); });

// The ampersand in the name has to be escaped in XML, so reading and writing the name tests that
// too.
const Sample kContainer = SampleOf<CRvArcTpmcpContainerDataSet>(
    "Container", kContainers, L"Mail & files",
    [](auto& container) {
        Must(container.AddKey(1, 8, L"exchange-key", false));
        // 0xFFFFFFFE has to read back as 4294967294; handled as a signed 32-bit number it would be
        // -2.
        Must(container.AddKey(0xFFFFFFFF, 0xFFFFFFFE, L"imported-key", true));
    },
    {{"name", "'Mail & files'"},
     {"first key", "8 'exchange-key' false"},
     {"second key", "4294967294 'imported-key' true"}});

const Sample kDefaultContainer = SampleOf<CRvArcTpmcpDefaultContainerDataSet>(
    "DefaultContainer", kContainers, nullptr,
    [](auto& container) { Must(container.SetName(L"Logon")); }, {{"name", "'Logon'"}},
    [](auto& container) { Must(container.SetName(L"Other")); });

const Sample kTokenKey = SampleOf<CRvArcTpmckKeyDataSet>(
    "TokenKey", kTokenObjects, L"object",
    [](auto& key) {
        Must(key.SetAttribute(kCkaEncrypt, kCkoPublicKey, Hex("01").data(), 1));
        // The two classes get different labels, 4C50 and 4C53, so that a mix-up shows in the
        // fields.
        Must(key.SetAttribute(kCkaLabel, kCkoPublicKey, Hex("4C50").data(), 2));
        Must(key.SetAttribute(kCkaLabel, kCkoPrivateKey, Hex("4C53").data(), 2));
        Must(key.SetAttribute(kCkaSign, kCkoPrivateKey, Hex("00").data(), 1));
        Must(key.SetTcpaKeyUUID(L"tpm-key"));
        Must(key.SetKeyFlags(0xFFFFFFFF));
    },
    {{"id", "'object'"},
     {"uuid", "'tpm-key'"},
     {"flags", "4294967295"},
     {"encrypt", "[01]"},
     {"sign", "[00]"},
     {"label", "[4C50]"},
     {"private label", "[4C53]"}});

// Has the identifier "object" in common with the key and the data object of the same archive, so a
// lookup has to tell the kinds apart.
const Sample kTokenCertificate = SampleOf<CRvArcTpmckCertificateDataSet>(
    "TokenCertificate", kTokenObjects, L"object",
    [](auto& certificate) {
        Must(certificate.SetAttribute(kCkaValue, Hex("3003020100").data(), 5));
        Must(certificate.SetAttribute(kCkaLabel, Hex("4C43").data(), 2));
    },
    {{"id", "'object'"}, {"label", "[4C43]"}, {"value", "[3003020100]"}});

const Sample kTokenData = SampleOf<CRvArcTpmckDataDataSet>(
    "TokenData", kTokenObjects, L"object",
    [](auto& object) {
        // The three numbers differ, so that swapped arguments would show in the output.
        Must(object.SetEncryptionProperties(1, 2, 3, L"binding-key", L"AES-128", L"object-iv",
                                            Hex("0B1EC7").data(), 3));
        Must(object.SetAttribute(kCkaLabel, Hex("4C44").data(), 2));
        Must(object.SetAttribute(kCkaValue, Hex("DA7A").data(), 2));
    },
    {{"id", "'object'"},
     {"label", "[4C44]"},
     {"value", "[DA7A]"},
     {"encryption", "1 2 3 'binding-key' 'AES-128' 'object-iv' [0B1EC7]"}});

// The sample's key is null although the record has an identifier: the replacement is called
// "other" and still takes its place.
const Sample kCommonKey = SampleOf<CRvArcTpmckCommonSymKeyDataSet>(
    "CommonKey", kTokenObjects, nullptr,
    [](auto& key) {
        Must(key.SetKeyId(L"common"));
        Must(key.SetEncryptionProperties(0xFFFFFFFF, 7, L"storage-key", L"AES-256", L"common-iv",
                                         Hex("C033").data(), 2));
    },
    {{"id", "'common'"}, {"encryption", "4294967295 7 'storage-key' 'AES-256' 'common-iv' [C033]"}},
    [](auto& key) { Must(key.SetPrimaryKey(L"other")); });

const Sample kCertificateStore = SampleOf<CRvArcCapiCertDataSet>(
    "CertificateStore", kCertificates, L"Personal",
    [](auto& store) {
        // The one that is replaced moves to the end.
        Must(store.SetCertificate(L"AB", Hex("77").data(), 1));
        Must(store.SetCertificate(L"ab", Hex("3003020101").data(), 5));
        Must(store.SetCertificate(L"AB", Hex("3003020102").data(), 5));
    },
    {{"name", "'Personal'"},
     {"thumbprints", "'ab''AB'"},
     {"ab", "[3003020101]"},
     {"AB", "[3003020102]"}});

const Sample kOwnerData = SampleOf<CRvArcTpmOwnerDataDataSet>(
    "OwnerData", kOwnerFile, nullptr,
    [](auto& owner) {
        Must(owner.SetData(L"1.0", L"Corvexa", L"2024-02-29T08:15:00+01:00", L"Ada", L"WORKSTATION",
                           0xFFFFFFFE, Hex("FBFF010203").data(), 5));
    },
    {{"data",
      "'1.0' 'Corvexa' '2024-02-29T08:15:00+01:00' 'Ada' 'WORKSTATION' 4294967294 [FBFF010203]"},
     {"present", ""}},
    [](auto& owner) {
        // Empty texts are accepted, but the date must be one that parses.
        Must(owner.SetData(L"", L"", L"2025-01-01T00:00:00Z", L"", L"", 0, Hex("77").data(), 1));
    });

}  // namespace ZURARADir::test
