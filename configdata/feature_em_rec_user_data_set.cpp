#include "configdata/feature_em_rec_user_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::SetOTPRecoveryData(const std::uint8_t* data,
                                                             std::uint32_t length,
                                                             std::uint32_t encSchema,
                                                             std::uint32_t plainTextSize) {
    return Stamped(
        SetEncrypted(Root().OTPRecoveryDataMember(), data, length, encSchema, plainTextSize));
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::GetOTPRecoveryData(std::uint8_t*& data,
                                                             std::uint32_t& length,
                                                             std::uint32_t& encSchema,
                                                             std::uint32_t& plainTextSize) const {
    return GetEncrypted(Root().OTPRecoveryDataMember(), data, length, encSchema, plainTextSize);
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::HasOTPRecoveryData() const {
    return HasField(Root().OTPRecoveryDataMember());
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::RemoveOTPRecoveryData() {
    return Stamped(RemoveField(Root().OTPRecoveryDataMember()));
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::SetKeyRecoveryData(const std::uint8_t* data,
                                                             std::uint32_t length,
                                                             std::uint32_t status) {
    return Stamped(SetWithStatus(Root().KeyRecoveryDataMember(), data, length, status));
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::GetKeyRecoveryData(std::uint8_t*& data,
                                                             std::uint32_t& length,
                                                             std::uint32_t& status) const {
    return GetWithStatus(Root().KeyRecoveryDataMember(), data, length, status);
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::HasKeyRecoveryData() const {
    return HasField(Root().KeyRecoveryDataMember());
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::RemoveKeyRecoveryData() {
    return Stamped(RemoveField(Root().KeyRecoveryDataMember()));
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::SetKeyMigrationSecret(const std::uint8_t* data,
                                                                std::uint32_t length,
                                                                std::uint32_t encSchema,
                                                                std::uint32_t plainTextSize) {
    return Stamped(
        SetEncrypted(Root().KeyMigrationSecretMember(), data, length, encSchema, plainTextSize));
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::GetKeyMigrationSecret(
    std::uint8_t*& data, std::uint32_t& length, std::uint32_t& encSchema,
    std::uint32_t& plainTextSize) const {
    return GetEncrypted(Root().KeyMigrationSecretMember(), data, length, encSchema, plainTextSize);
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::HasKeyMigrationSecret() const {
    return HasField(Root().KeyMigrationSecretMember());
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::RemoveKeyMigrationSecret() {
    return Stamped(RemoveField(Root().KeyMigrationSecretMember()));
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::SetHashEmTokenPubKey(const std::uint8_t* data,
                                                               std::uint32_t length) {
    return Stamped(SetBinary(Root().HashEmTokenPubKeyMember(), data, length));
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::GetHashEmTokenPubKey(std::uint8_t*& data,
                                                               std::uint32_t& length) const {
    return GetBinary(Root().HashEmTokenPubKeyMember(), data, length);
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::HasHashEmTokenPubKey() const {
    return HasField(Root().HashEmTokenPubKeyMember());
}

ARC_RESULT CRVXmlFeatureEmRecUserDataSet::RemoveHashEmTokenPubKey() {
    return Stamped(RemoveField(Root().HashEmTokenPubKeyMember()));
}

}  // namespace ZURARADir
