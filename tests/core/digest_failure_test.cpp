/*
 * Checks that a failed digest neither changes a data set nor lets a getter hand out data.
 * FailingDigest stands in for the platform's crypto while it lives, so the place of its
 * declaration decides which calls it sees. The setter test counts the digests of a call from
 * kSetters, then fails them one at a time and compares the serialised content before and after.
 * The getter test stores a value first and fails only the reading of it.
 */
#include "core/xml_data_set.h"
#include "platform/crypto.h"
#include "platform/seam.h"
#include "tests/support/archives.h"

namespace ZURARADir::test {
namespace {

/// While it lives it counts the digests, and fails the one with the given number, from 1.
class FailingDigest final : private platform::Crypto {
public:
    // With 0 no digest fails and the object merely counts, as the count is already 1 at the first
    // comparison.
    explicit FailingDigest(int failing) : failing_(failing) {}
    int Count() const { return count_; }

private:
    std::optional<Bytes> Digest(std::uint32_t algorithm,
                                std::span<const std::uint8_t> data) override {
        // The count goes up before the comparison. With failing_ at 2 the first call passes, the
        // second gives nullopt and the third passes again.
        return ++count_ == failing_ ? std::nullopt : System().Digest(algorithm, data);
    }
    bool FillRandom(std::span<std::uint8_t> bytes) override { return System().FillRandom(bytes); }

    int failing_;
    int count_ = 0;
    // Declared last, so that both numbers are set before a digest can arrive, and the seam goes
    // before they do.
    platform::Seam<platform::Crypto> seam_{*this};
};

/// Arguments for any setter. The two sets differ in each, so that any write shows.
struct Values {
    const std::uint8_t* data;
    std::uint32_t length;
    std::uint32_t number;
    std::wstring text;
};

constexpr std::uint8_t kBytes[] = {1, 2, 3};
// Both sets share one array, so the data differ by length alone: {1, 2} here and {1, 2, 3} in
// kLater.
const Values kEarlier = {kBytes, 2, 1, L"earlier"};
const Values kLater = {kBytes, 3, 2, L"later"};
constexpr std::uint32_t kValueAttribute = 0x11;

struct Setter {
    const char* name;
    std::unique_ptr<CRvArcExportBase> (*make)();
    ARC_RESULT (*call)(CRvArcExportBase& dataSet, const Values& v);
};

template <class DataSet>
Setter SetterOf(const char* name, decltype(Setter::call) call) {
    return {name, []() -> std::unique_ptr<CRvArcExportBase> { return std::make_unique<DataSet>(); },
            call};
}

// The invocation is pasted into a lambda whose parameter is called v, so it must take its
// arguments from that name. The static_cast checks nothing; it holds because SetterOf gets the
// same Kind and makes the object from it.
#define SETTER(Kind, invocation)                                               \
    SetterOf<CRvArc##Kind##DataSet>(                                           \
        #invocation " of " #Kind, [](CRvArcExportBase& set, const Values& v) { \
            return static_cast<CRvArc##Kind##DataSet&>(set).invocation;        \
        })

// Names such as L"setting" and kValueAttribute are constants, so that the earlier and the later
// call speak of the same item and a write of the later one would replace the earlier value.
const Setter kSetters[] = {
    SETTER(Config, SetValueBinary(L"setting", L"value", v.data, v.length)),
    SETTER(TssPsKey, SetBinaryKeyData(v.length, v.data)),
    SETTER(TssPsKey, SetKeyMigrationSecret(v.data, v.length, v.number, v.number)),
    SETTER(TpmckCertificate, SetAttribute(kValueAttribute, v.data, v.length)),
    SETTER(TpmckData, SetAttribute(kValueAttribute, v.data, v.length)),
    SETTER(TpmckData, SetEncryptionProperties(v.number, v.number, v.number, v.text, v.text, v.text,
                                              v.data, v.length)),
    SETTER(TpmckCommonSymKey,
           SetEncryptionProperties(v.number, v.number, v.text, v.text, v.text, v.data, v.length)),
    SETTER(CapiCert, SetCertificate(L"thumbprint", v.data, v.length)),
    SETTER(FeatureEmRecUser, SetOTPRecoveryData(v.data, v.length, v.number, v.number)),
    SETTER(FeatureEmRecUser, SetKeyRecoveryData(v.data, v.length, v.number)),
    SETTER(FeatureEmRecUser, SetKeyMigrationSecret(v.data, v.length, v.number, v.number)),
    SETTER(FeatureEmRecUser, SetHashEmTokenPubKey(v.data, v.length)),
    SETTER(FeatureUPREnv, SetUPREnvData(v.data, v.length)),
    SETTER(FeatureUPREnv, SetHashPRTRPublicKey(v.data, v.length)),
    SETTER(FeatureUPREnv, SetKeyMigrationSecret(v.data, v.length, v.number, v.number)),
    SETTER(FeatureUPREnv, SetOTPRecoveryData(v.data, v.length, v.number, v.number)),
    SETTER(FeatureUPREnv, SetKeyRecoveryData(v.data, v.length, v.number)),
    SETTER(FeaturePRTRPublicKey, SetPRTRPublicKey(v.data, v.length)),
    SETTER(FeatureEmTokenPubKey, SetEmTokenPubKey(v.data, v.length)),
    SETTER(FeatureTokenMigTicket, SetTokenMigTicket(v.data, v.length)),
    SETTER(FeatureMigrationTickets,
           AddTicket(v.text, v.data, v.length, v.text, v.text, v.text, v.data, v.length)),
    SETTER(FeatureMigrationTickets,
           SetTicket(L"uuid", v.data, v.length, v.text, v.text, v.text, v.data, v.length)),
    SETTER(TokenPubKey, SetTokenPubKey(v.data, v.length)),
    SETTER(Token, SetTokenPubKey(v.data, v.length)),
    SETTER(Token, SetTokenEncKey(v.data, v.length, v.number)),
    SETTER(MigDestInfo, SetDestPublicKey(v.data, v.length, v.text)),
    SETTER(PwdResetCode, SetData(v.data, v.length)),
    SETTER(PwdResetUserData, SetData(v.data, v.length)),
};

std::wstring ContentOf(const CRvArcExportBase& dataSet) {
    // A cast to a reference throws std::bad_cast if the inner data set is not an XML one, so a
    // wrong type cannot pass as empty content.
    const auto& inner = dynamic_cast<const CRVXmlDataSet&>(*dataSet.GetDataSetPointer());
    return CreateDataSetDocument(inner.GetDataSetRoot()).SaveToString(false);
}

TEST(AFailedDigest, LeavesEveryDataSetAsItWas) {
    for (const Setter& setter : kSetters) {
        SCOPED_TRACE(setter.name);
        const auto empty = setter.make();
        const auto filled = setter.make();
        const FailingDigest counter(0);
        Must(setter.call(*filled, kEarlier));
        // Without a digest the loop below would run zero times and the setter would pass untested.
        ASSERT_GT(counter.Count(), 0);

        // If the first call took 3 digests, each data set gets 3 calls, failing at digest 1, 2 and
        // 3. The count comes from kEarlier on an empty data set; if kLater needed fewer, the call
        // would succeed and the comparison with ARC_E_SYSTEM would fail. The data sets can be
        // reused because a failed call must leave them as they were.
        for (int failing = 1; failing <= counter.Count(); ++failing) {
            for (CRvArcExportBase* dataSet : {empty.get(), filled.get()}) {
                const std::wstring before = ContentOf(*dataSet);
                const FailingDigest digest(failing);
                EXPECT_EQ(setter.call(*dataSet, kLater), ARC_E_SYSTEM);
                EXPECT_EQ(ContentOf(*dataSet), before);
            }
        }
    }
}

/// A getter of a value stored from kBytes.
struct Getter {
    const char* name;
    ARC_RESULT (*call)(Blob& blob);
    ARC_RESULT whenDigestFails;
};

template <class DataSet>
ARC_RESULT GetSecretOf(Blob& blob) {
    DataSet dataSet;
    Must(dataSet.SetKeyMigrationSecret(kBytes, 3, 1, 1));
    std::uint32_t encSchema = 0;
    std::uint32_t plainTextSize = 0;
    // Comes after the setter, whose own digests must succeed, so number 1 is the first digest of
    // the getter.
    const FailingDigest digest(1);
    return dataSet.GetKeyMigrationSecret(blob.data, blob.length, encSchema, plainTextSize);
}

TEST(AFailedDigest, GivesTheCodeOfTheGettersKind) {
    const Getter getters[] = {
        {"password reset code",
         [](Blob& blob) {
             CRvArcPwdResetCodeDataSet dataSet;
             Must(dataSet.SetData(kBytes, 3));
             const FailingDigest digest(1);
             return dataSet.GetData(blob.data, blob.length);
         },
         ARC_E_SYSTEM},
        {"secret of a TSS key", GetSecretOf<CRvArcTssPsKeyDataSet>, ARC_E_FAILED},
        {"secret of EmRecUser", GetSecretOf<CRvArcFeatureEmRecUserDataSet>, ARC_E_SYSTEM},
        {"secret of UPREnv", GetSecretOf<CRvArcFeatureUPREnvDataSet>, ARC_E_SYSTEM},
    };
    for (const Getter& getter : getters) {
        SCOPED_TRACE(getter.name);
        Blob blob;
        EXPECT_EQ(getter.call(blob), getter.whenDigestFails);
        // No half-read value may reach the caller, so the pointer and the length must both stay
        // empty.
        EXPECT_EQ(blob.data, nullptr);
        EXPECT_EQ(blob.length, 0U);
    }
}

}  // namespace
}  // namespace ZURARADir::test
