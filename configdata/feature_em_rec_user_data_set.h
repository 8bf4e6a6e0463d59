#pragma once

#include "configdata/feature_data_set.h"

namespace ZURARADir {

/// What CRvArcFeatureEmRecUserDataSet forwards to; the contracts are written there.
class IRVFeatureEmRecUserDataSet {
public:
    virtual ~IRVFeatureEmRecUserDataSet() = default;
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
    virtual ARC_RESULT SetKeyMigrationSecret(const std::uint8_t* data, std::uint32_t length,
                                             std::uint32_t encSchema,
                                             std::uint32_t plainTextSize) = 0;
    virtual ARC_RESULT GetKeyMigrationSecret(std::uint8_t*& data, std::uint32_t& length,
                                             std::uint32_t& encSchema,
                                             std::uint32_t& plainTextSize) const = 0;
    virtual ARC_RESULT HasKeyMigrationSecret() const = 0;
    virtual ARC_RESULT RemoveKeyMigrationSecret() = 0;
    virtual ARC_RESULT SetHashEmTokenPubKey(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual ARC_RESULT GetHashEmTokenPubKey(std::uint8_t*& data, std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasHashEmTokenPubKey() const = 0;
    virtual ARC_RESULT RemoveHashEmTokenPubKey() = 0;
};

/// What one user's emergency recovery needs.
class CRVXmlFeatureEmRecUserDataSet final : public CRVXmlFeatureDataSet,
                                            public IRVFeatureEmRecUserDataSet {
public:
    static constexpr std::wstring_view kName = L"EmRecUser";

    explicit CRVXmlFeatureEmRecUserDataSet(const XmlNodeHolder& record = {})
        : CRVXmlFeatureDataSet(TYPE_RV_OBJECT_FEATURE_EMREC_USER, kName, record) {}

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
    ARC_RESULT SetKeyMigrationSecret(const std::uint8_t* data, std::uint32_t length,
                                     std::uint32_t encSchema, std::uint32_t plainTextSize) override;
    ARC_RESULT GetKeyMigrationSecret(std::uint8_t*& data, std::uint32_t& length,
                                     std::uint32_t& encSchema,
                                     std::uint32_t& plainTextSize) const override;
    ARC_RESULT HasKeyMigrationSecret() const override;
    ARC_RESULT RemoveKeyMigrationSecret() override;
    ARC_RESULT SetHashEmTokenPubKey(const std::uint8_t* data, std::uint32_t length) override;
    ARC_RESULT GetHashEmTokenPubKey(std::uint8_t*& data, std::uint32_t& length) const override;
    ARC_RESULT HasHashEmTokenPubKey() const override;
    ARC_RESULT RemoveHashEmTokenPubKey() override;
};

}  // namespace ZURARADir
