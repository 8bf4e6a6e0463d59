#include "tests/keydata/key_data_fixture.h"

namespace ZURARADir::test {
namespace {

/// A change to a hand-written archive, and the one field whose getter shows it.
struct Edit {
    const Sample& sample;
    std::string from;
    std::string to;
    std::string field;
    Answer answer;
};

class EditedFiles : public KeyDataTest {
protected:
    void Expect(std::initializer_list<Edit> edits) const {
        for (const auto& [sample, from, to, field, answer] : edits) {
            SCOPED_TRACE(sample.name + (": " + from + " -> " + to));
            const StorePtr store = StoreIn(sample.file, Replaced(sample.file.Content(), from, to));
            Fields expected = sample.fields;
            expected.at(field) = answer;
            EXPECT_EQ(FieldsOf(Find(*store, sample)), expected);
        }
    }

    /// The first element of that name from the place where `near` stands in the sample's file.
    static std::string Element(const Sample& sample, const std::string& name,
                               const std::string& near = "<MachineSID") {
        const std::string content = sample.file.Content();
        const std::size_t start = content.find('<' + name, content.find(near));
        const std::string end = "</" + name + '>';
        return content.substr(start, content.find(end, start) + end.size() - start);
    }

    static std::string DigestOf(const Sample& sample, const std::string& digits) {
        return Element(sample, "VerifyData", digits);
    }

    const std::string commonKeyTexts = "4294967295 7 'storage-key' 'AES-256' 'common-iv' ";
    const std::string dataKeyTexts = "1 2 3 'binding-key' 'AES-128' 'object-iv' ";
};

TEST_F(EditedFiles, AChangedDigitIsReportedAsTheKindPrescribes) {
    const std::string digest = DigestOf(kTssKey, "0A1B2C");
    Expect({
        {kTssKey, "0A1B2C", "0A1B2D", "blob", {ARC_S_OK, "[0A1B2D] false"}},
        {kTssKey, digest, Replaced(digest, "</", "00</"), "blob", {ARC_S_OK, "[0A1B2C] false"}},
        {kTssKey, "5EC2E7", "5EC2E8", "secret", {ARC_E_FAILED, "null 0 0"}},
        {kCertificateStore, "3003020101", "3003020109", "ab", {ARC_E_FAILED, "null"}},
        {kTokenCertificate, "3003020100", "3003020109", "value", {ARC_E_FAILED, "null"}},
        {kTokenData, "DA7A<", "DA7B<", "value", {ARC_E_FAILED, "null"}},
        {kTokenData, "0B1EC7", "0B1EC8", "encryption", {ARC_E_FAILED, dataKeyTexts + "null"}},
        {kCommonKey, "C033<", "C034<", "encryption", {ARC_E_FAILED, commonKeyTexts + "null"}},

        // These have no digest.
        {kTssKey, "B1D0", "B1D1", "binding", {ARC_S_OK, "[B1D1]"}},
        {kTokenKey, "4C50", "4C51", "label", {ARC_S_OK, "[4C51]"}},
        {kOwnerData,
         "AgM=",
         "AgQ=",
         "data",
         {ARC_S_OK, Replaced(kOwnerData.fields.at("data").outputs, "0203]", "0204]")}},
    });
}

TEST_F(EditedFiles, AMissingDigestGivesTheCodeOfTheKind) {
    Expect({
        {kTssKey, DigestOf(kTssKey, "0A1B2C"), "", "blob", {ARC_E_ELEMENT_MISSING, "null false"}},
        {kTssKey, DigestOf(kTssKey, "5EC2E7"), "", "secret", {ARC_E_FAILED, "null 0 0"}},
        {kCertificateStore,
         DigestOf(kCertificateStore, "3003020101"),
         "",
         "ab",
         {ARC_E_FAILED, "null"}},
        {kTokenCertificate,
         DigestOf(kTokenCertificate, "3003020100"),
         "",
         "value",
         {ARC_E_FAILED, "null"}},
        {kTokenData, DigestOf(kTokenData, "DA7A<"), "", "value", {ARC_E_FAILED, "null"}},
        {kTokenData,
         DigestOf(kTokenData, "0B1EC7"),
         "",
         "encryption",
         {ARC_E_ELEMENT_MISSING, dataKeyTexts + "null"}},
        {kCommonKey,
         DigestOf(kCommonKey, "C033<"),
         "",
         "encryption",
         {ARC_E_ELEMENT_MISSING, commonKeyTexts + "null"}},
    });
}

TEST_F(EditedFiles, AValueThatHasLostItsTextIsNotTakenForAnEmptyOne) {
    const std::string blob = "<BinaryData>0A1B2C</BinaryData>" + DigestOf(kTssKey, "0A1B2C");
    Expect({
        {kTssKey, blob, "<BinaryData/><VerifyData/>", "blob", {ARC_S_OK, "null false"}},
        {kTssKey, "5EC2E7", "", "secret", {ARC_E_FAILED, "null 0 0"}},
        {kTokenData, ">DA7A<", "><", "value", {ARC_E_FAILED, "null"}},
    });
}

TEST_F(EditedFiles, AMissingPartGivesTheCodeOfTheKindAndWhatWasReadBeforeIt) {
    const Answer noOwner = {ARC_E_ELEMENT_MISSING,
                            "'stale' 'stale' 'stale' 'stale' 'stale' 99 stale"};
    Expect({
        {kTssKey,
         Element(kTssKey, "ParentStorageContext"),
         "",
         "parent",
         {ARC_E_ELEMENT_MISSING, "'' ''"}},
        {kTssKey, R"( EncSchema="2")", "", "secret", {ARC_E_UNEXPECTED, "null 0 0"}},
        {kTssKey, R"( PlainTextSize="32")", "", "secret", {ARC_S_OK, "[5EC2E7] 2 0"}},
        {kContainer, R"( Id="1")", "", "first key", {ARC_E_NOT_FOUND, "0 '' false"}},
        {kContainer, "<Flags>8</Flags>", "", "first key", {ARC_E_ELEMENT_MISSING, "0 '' false"}},
        {kContainer,
         "<UUID>exchange-key</UUID>",
         "",
         "first key",
         {ARC_E_ELEMENT_MISSING, "8 '' false"}},
        {kContainer,
         "<Imported>true</Imported>",
         "",
         "second key",
         {ARC_S_OK, "4294967294 'imported-key' false"}},
        {kCertificateStore,
         Element(kCertificateStore, "CertData"),
         "",
         "ab",
         {ARC_E_UNEXPECTED, "null"}},
        {kTokenCertificate,
         "<BinaryData>3003020100</BinaryData>",
         "",
         "value",
         {ARC_E_NOT_FOUND, "null"}},
        {kTokenData, R"( EncSchema="1")", "", "encryption", {ARC_E_FAILED, "0 0 0 '' '' '' null"}},
        {kTokenData, R"( CommonKey="3")", "", "encryption", {ARC_E_FAILED, "1 2 0 '' '' '' null"}},
        {kCommonKey,
         "<IV>common-iv</IV>",
         "",
         "encryption",
         {ARC_E_FAILED, "4294967295 7 'storage-key' 'AES-256' '' null"}},
        {kOwnerData, R"( machineName="WORKSTATION")", "", "data", noOwner},
        {kOwnerData, R"( manufacturerId="-2")", "", "data", noOwner},
    });
}

TEST_F(EditedFiles, TextIsConvertedAsFarAsItsTypeAllows) {
    Expect({
        {kTssKey, "0A1B2C", "0a1b2c", "blob", {ARC_S_OK, "[0A1B2C] true"}},
        {kTssKey, "0A1B2C", "0A1B2G", "blob", {ARC_E_UNEXPECTED, "null false"}},
        {kTssKey, "B1D0", "0Azz1", "binding", {ARC_S_OK, "[0A00]"}},
        {kTssKey, "B1D0", "", "binding", {ARC_S_OK, "null"}},
        {kTokenKey, "4C50", "4C5G", "label", {ARC_E_UNEXPECTED, "null"}},
        {kTokenKey, "<Flags>4294967295", "<Flags>4294967301", "flags", {ARC_S_OK, "5"}},
        {kTokenKey, "<Flags>4294967295", "<Flags>many", "flags", {ARC_E_UNEXPECTED, "0"}},
        {kContainer, ">false<", ">yes<", "first key", {ARC_S_OK, "8 'exchange-key' true"}},
        {kContainer,
         R"(Id="1")",
         R"(Id="4294967297")",
         "first key",
         {ARC_E_NOT_FOUND, "0 '' false"}},
        {kContainer,
         R"(Id="4294967295")",
         R"(Id="two")",
         "second key",
         {ARC_E_UNEXPECTED, "0 '' false"}},
        {kOwnerData,
         R"("-2")",
         R"("4294967294")",
         "data",
         {ARC_E_UNEXPECTED,
          "'1.0' 'Corvexa' '2024-02-29T08:15:00+01:00' 'Ada' 'WORKSTATION' 99 stale"}},
    });
}

}  // namespace
}  // namespace ZURARADir::test
