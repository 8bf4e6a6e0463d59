#pragma once

#include "configdata/feature_data_set.h"

namespace ZURARADir {

/// What CRvArcFeatureUPREnvDataSet forwards to; the contracts are written there.
class IRVFeatureUPREnvDataSet {
public:
    virtual ~IRVFeatureUPREnvDataSet() = default;
    virtual ARC_RESULT SetUPREnvData(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual ARC_RESULT GetUPREnvData(std::uint8_t*& data, std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasUPREnvData() const = 0;
    virtual ARC_RESULT RemoveUPREnvData() = 0;
    virtual ARC_RESULT SetHashPRTRPublicKey(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual ARC_RESULT GetHashPRTRPublicKey(std::uint8_t*& data, std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasHashPRTRPublicKey() const = 0;
    virtual ARC_RESULT RemoveHashPRTRPublicKey() = 0;
    virtual ARC_RESULT SetIdentifier(const std::wstring& identifier) = 0;
    virtual ARC_RESULT GetIdentifier(std::wstring& identifier) const = 0;
    virtual ARC_RESULT HasIdentifier() const = 0;
    virtual ARC_RESULT RemoveIdentifier() = 0;
    virtual ARC_RESULT SetKeyMigrationSecret(const std::uint8_t* data, std::uint32_t length,
                                             std::uint32_t encSchema,
                                             std::uint32_t plainTextSize) = 0;
    virtual ARC_RESULT GetKeyMigrationSecret(std::uint8_t*& data, std::uint32_t& length,
                                             std::uint32_t& encSchema,
                                             std::uint32_t& plainTextSize) const = 0;
    virtual ARC_RESULT HasKeyMigrationSecret() const = 0;
    virtual ARC_RESULT RemoveKeyMigrationSecret() = 0;
    virtual ARC_RESULT SetOTPRecoveryData(const std::uint8_t* data, std::uint32_t length,
                                          std::uint32_t encSchema, std::uint32_t plainTextSize) = 0;
    virtual ARC_RESULT GetOTPRecoveryData(std::uint8_t*& data, std::uint32_t& length,
                                          std::uint32_t& encSchema,
                                          std::uint32_t& plainTextSize) const = 0;
    virtual ARC_RESULT HasOTPRecoveryData() const = 0;
    virtual ARC_RESULT RemoveOTPRecoveryData() = 0;
    virtual ARC_RESULT SetKeyRecoveryData(const std::uint8_t* data, std::uint32_t length,
                                          std::uint32_t status) = 0;
    virtual ARC_RESULT GetKeyRecoveryData(std::uint8_t*& data, std::uint32_t& length,
                                          std::uint32_t& status) const = 0;
    virtual ARC_RESULT HasKeyRecoveryData() const = 0;
    virtual ARC_RESULT RemoveKeyRecoveryData() = 0;
};

/// The environment in which a user's password is recovered.
class CRVXmlFeatureUPREnvDataSet final : public CRVXmlFeatureDataSet,
                                         public IRVFeatureUPREnvDataSet {
public:
    static constexpr std::wstring_view kName = L"UPREnv";

    explicit CRVXmlFeatureUPREnvDataSet(const XmlNodeHolder& record = {})
        : CRVXmlFeatureDataSet(TYPE_RV_OBJECT_FEATURE_UPRENV, kName, record) {}

    ARC_RESULT SetUPREnvData(const std::uint8_t* data, std::uint32_t length) override;
    ARC_RESULT GetUPREnvData(std::uint8_t*& data, std::uint32_t& length) const override;
    ARC_RESULT HasUPREnvData() const override;
    ARC_RESULT RemoveUPREnvData() override;
    ARC_RESULT SetHashPRTRPublicKey(const std::uint8_t* data, std::uint32_t length) override;
    ARC_RESULT GetHashPRTRPublicKey(std::uint8_t*& data, std::uint32_t& length) const override;
    ARC_RESULT HasHashPRTRPublicKey() const override;
    ARC_RESULT RemoveHashPRTRPublicKey() override;
    ARC_RESULT SetIdentifier(const std::wstring& identifier) override;
    ARC_RESULT GetIdentifier(std::wstring& identifier) const override;
    ARC_RESULT HasIdentifier() const override;
    ARC_RESULT RemoveIdentifier() override;
    ARC_RESULT SetKeyMigrationSecret(const std::uint8_t* data, std::uint32_t length,
                                     std::uint32_t encSchema, std::uint32_t plainTextSize) override;
    ARC_RESULT GetKeyMigrationSecret(std::uint8_t*& data, std::uint32_t& length,
                                     std::uint32_t& encSchema,
                                     std::uint32_t& plainTextSize) const override;
    ARC_RESULT HasKeyMigrationSecret() const override;
    ARC_RESULT RemoveKeyMigrationSecret() override;
    ARC_RESULT SetOTPRecoveryData(const std::uint8_t* data, std::uint32_t length,
                                  std::uint32_t encSchema, std::uint32_t plainTextSize) override;
    ARC_RESULT GetOTPRecoveryData(std::uint8_t*& data, std::uint32_t& length,
                                  std::uint32_t& encSchema,
                                  std::uint32_t& plainTextSize) const override;
    ARC_RESULT HasOTPRecoveryData() const override;
    ARC_RESULT RemoveOTPRecoveryData() override;
    ARC_RESULT SetKeyRecoveryData(const std::uint8_t* data, std::uint32_t length,
                                  std::uint32_t status) override;
    ARC_RESULT GetKeyRecoveryData(std::uint8_t*& data, std::uint32_t& length,
                                  std::uint32_t& status) const override;
    ARC_RESULT HasKeyRecoveryData() const override;
    ARC_RESULT RemoveKeyRecoveryData() override;
};

}  // namespace ZURARADir
