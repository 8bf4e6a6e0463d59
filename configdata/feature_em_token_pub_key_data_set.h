#pragma once

#include "configdata/feature_data_set.h"

namespace ZURARADir {

/// What CRvArcFeatureEmTokenPubKeyDataSet forwards to; the contracts are written there.
class IRVFeatureEmTokenPubKeyDataSet {
public:
    virtual ~IRVFeatureEmTokenPubKeyDataSet() = default;
    virtual ARC_RESULT SetEmTokenPubKey(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual ARC_RESULT GetEmTokenPubKey(std::uint8_t*& data, std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasEmTokenPubKey() const = 0;
    virtual ARC_RESULT RemoveEmTokenPubKey() = 0;
};

/// The emergency token's public key.
class CRVXmlFeatureEmTokenPubKeyDataSet final : public CRVXmlFeatureDataSet,
                                                public IRVFeatureEmTokenPubKeyDataSet {
public:
    static constexpr std::wstring_view kName = L"EmTokenPubKey";

    explicit CRVXmlFeatureEmTokenPubKeyDataSet(const XmlNodeHolder& record = {})
        : CRVXmlFeatureDataSet(TYPE_RV_OBJECT_FEATURE_EMTOKEN_PUBKEY, kName, record) {}

    ARC_RESULT SetEmTokenPubKey(const std::uint8_t* data, std::uint32_t length) override;
    ARC_RESULT GetEmTokenPubKey(std::uint8_t*& data, std::uint32_t& length) const override;
    ARC_RESULT HasEmTokenPubKey() const override;
    ARC_RESULT RemoveEmTokenPubKey() override;
};

}  // namespace ZURARADir
