#pragma once

#include "configdata/feature_data_set.h"

namespace ZURARADir {

/// What CRvArcFeaturePRTRPublicKeyDataSet forwards to; the contracts are written there.
class IRVFeaturePRTRPublicKeyDataSet {
public:
    virtual ~IRVFeaturePRTRPublicKeyDataSet() = default;
    virtual ARC_RESULT SetPRTRPublicKey(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual ARC_RESULT GetPRTRPublicKey(std::uint8_t*& data, std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasPRTRPublicKey() const = 0;
    virtual ARC_RESULT RemovePRTRPublicKey() = 0;
};

/// The PRTR public key.
class CRVXmlFeaturePRTRPublicKeyDataSet final : public CRVXmlFeatureDataSet,
                                                public IRVFeaturePRTRPublicKeyDataSet {
public:
    static constexpr std::wstring_view kName = L"PRTRPubKey";

    explicit CRVXmlFeaturePRTRPublicKeyDataSet(const XmlNodeHolder& record = {})
        : CRVXmlFeatureDataSet(TYPE_RV_OBJECT_FEATURE_PRTR_PUBKEY, kName, record) {}

    ARC_RESULT SetPRTRPublicKey(const std::uint8_t* data, std::uint32_t length) override;
    ARC_RESULT GetPRTRPublicKey(std::uint8_t*& data, std::uint32_t& length) const override;
    ARC_RESULT HasPRTRPublicKey() const override;
    ARC_RESULT RemovePRTRPublicKey() override;
};

}  // namespace ZURARADir
