#include "configdata/feature_upr_env_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlFeatureUPREnvDataSet::SetUPREnvData(const std::uint8_t* data,
                                                     std::uint32_t length) {
    return Stamped(SetBinary(Root().UPREnvMember(), data, length));
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::GetUPREnvData(std::uint8_t*& data,
                                                     std::uint32_t& length) const {
    return GetBinary(Root().UPREnvMember(), data, length);
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::HasUPREnvData() const {
    return HasField(Root().UPREnvMember());
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::RemoveUPREnvData() {
    return Stamped(RemoveField(Root().UPREnvMember()));
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::SetHashPRTRPublicKey(const std::uint8_t* data,
                                                            std::uint32_t length) {
    return Stamped(SetBinary(Root().HashPRTRPublicKeyMember(), data, length));
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::GetHashPRTRPublicKey(std::uint8_t*& data,
                                                            std::uint32_t& length) const {
    return GetBinary(Root().HashPRTRPublicKeyMember(), data, length);
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::HasHashPRTRPublicKey() const {
    return HasField(Root().HashPRTRPublicKeyMember());
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::RemoveHashPRTRPublicKey() {
    return Stamped(RemoveField(Root().HashPRTRPublicKeyMember()));
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::SetIdentifier(const std::wstring& identifier) {
    return SetText(Root().IdentifierMember(), identifier);
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::GetIdentifier(std::wstring& identifier) const {
    return GetText(Root().IdentifierMember(), identifier);
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::HasIdentifier() const {
    return HasField(Root().IdentifierMember());
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::RemoveIdentifier() {
    return RemoveField(Root().IdentifierMember());
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::SetKeyMigrationSecret(const std::uint8_t* data,
                                                             std::uint32_t length,
                                                             std::uint32_t encSchema,
                                                             std::uint32_t plainTextSize) {
    return Stamped(
        SetEncrypted(Root().KeyMigrationSecretMember(), data, length, encSchema, plainTextSize));
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::GetKeyMigrationSecret(std::uint8_t*& data,
                                                             std::uint32_t& length,
                                                             std::uint32_t& encSchema,
                                                             std::uint32_t& plainTextSize) const {
    return GetEncrypted(Root().KeyMigrationSecretMember(), data, length, encSchema, plainTextSize);
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::HasKeyMigrationSecret() const {
    return HasField(Root().KeyMigrationSecretMember());
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::RemoveKeyMigrationSecret() {
    return Stamped(RemoveField(Root().KeyMigrationSecretMember()));
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::SetOTPRecoveryData(const std::uint8_t* data,
                                                          std::uint32_t length,
                                                          std::uint32_t encSchema,
                                                          std::uint32_t plainTextSize) {
    return Stamped(
        SetEncrypted(Root().OTPRecoveryDataMember(), data, length, encSchema, plainTextSize));
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::GetOTPRecoveryData(std::uint8_t*& data,
                                                          std::uint32_t& length,
                                                          std::uint32_t& encSchema,
                                                          std::uint32_t& plainTextSize) const {
    return GetEncrypted(Root().OTPRecoveryDataMember(), data, length, encSchema, plainTextSize);
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::HasOTPRecoveryData() const {
    return HasField(Root().OTPRecoveryDataMember());
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::RemoveOTPRecoveryData() {
    return Stamped(RemoveField(Root().OTPRecoveryDataMember()));
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::SetKeyRecoveryData(const std::uint8_t* data,
                                                          std::uint32_t length,
                                                          std::uint32_t status) {
    return Stamped(SetWithStatus(Root().KeyRecoveryDataMember(), data, length, status));
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::GetKeyRecoveryData(std::uint8_t*& data,
                                                          std::uint32_t& length,
                                                          std::uint32_t& status) const {
    return GetWithStatus(Root().KeyRecoveryDataMember(), data, length, status);
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::HasKeyRecoveryData() const {
    return HasField(Root().KeyRecoveryDataMember());
}

ARC_RESULT CRVXmlFeatureUPREnvDataSet::RemoveKeyRecoveryData() {
    return Stamped(RemoveField(Root().KeyRecoveryDataMember()));
}

}  // namespace ZURARADir
