#pragma once

#include "configdata/token_pub_key_data_set.h"

namespace ZURARADir {

/// What CRvArcTokenDataSet forwards to; the contracts are written there.
class IRVTokenDataSet {
public:
    virtual ~IRVTokenDataSet() = default;
    virtual ARC_RESULT SetTokenEncKey(const std::uint8_t* data, std::uint32_t length,
                                      std::uint32_t encSchema) = 0;
    virtual ARC_RESULT GetTokenEncKey(std::uint8_t*& data, std::uint32_t& length,
                                      std::uint32_t& encSchema) const = 0;
    virtual ARC_RESULT HasTokenEncKey() const = 0;
    virtual ARC_RESULT RemoveTokenEncKey() = 0;
};

/// A whole token: its public key and label, and its encrypted key.
class CRVXmlTokenDataSet final : public CRVXmlTokenPubKeyDataSet, public IRVTokenDataSet {
public:
    static constexpr TYPE_RV_OBJECT kType = TYPE_RV_OBJECT_TOKEN;

    explicit CRVXmlTokenDataSet(const XmlNodeHolder& record = {})
        : CRVXmlTokenPubKeyDataSet(kType, record) {}

    ARC_RESULT SetTokenEncKey(const std::uint8_t* data, std::uint32_t length,
                              std::uint32_t encSchema) override;
    ARC_RESULT GetTokenEncKey(std::uint8_t*& data, std::uint32_t& length,
                              std::uint32_t& encSchema) const override;
    ARC_RESULT HasTokenEncKey() const override;
    ARC_RESULT RemoveTokenEncKey() override;
};

}  // namespace ZURARADir
