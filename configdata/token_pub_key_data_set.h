#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcTokenPubKeyDataSet forwards to; the contracts are written there.
class IRVTokenPubKeyDataSet {
public:
    virtual ~IRVTokenPubKeyDataSet() = default;
    virtual ARC_RESULT SetTokenPubKey(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual ARC_RESULT GetTokenPubKey(std::uint8_t*& data, std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasTokenPubKey() const = 0;
    virtual ARC_RESULT RemoveTokenPubKey() = 0;
    virtual ARC_RESULT SetTokenLabel(const std::wstring& label) = 0;
    virtual ARC_RESULT GetTokenLabel(std::wstring& label) const = 0;
};

/// A token's public key and label.
class CRVXmlTokenPubKeyDataSet : public CRVXmlDataSet, public IRVTokenPubKeyDataSet {
public:
    static constexpr TYPE_RV_OBJECT kType = TYPE_RV_OBJECT_TOKEN_PUBKEY;

    explicit CRVXmlTokenPubKeyDataSet(const XmlNodeHolder& record = {})
        : CRVXmlDataSet(kType, record) {}

    ARC_RESULT SetTokenPubKey(const std::uint8_t* data, std::uint32_t length) override;
    ARC_RESULT GetTokenPubKey(std::uint8_t*& data, std::uint32_t& length) const override;
    ARC_RESULT HasTokenPubKey() const override;
    ARC_RESULT RemoveTokenPubKey() override;
    ARC_RESULT SetTokenLabel(const std::wstring& label) override;
    ARC_RESULT GetTokenLabel(std::wstring& label) const override;

protected:
    using CRVXmlDataSet::CRVXmlDataSet;

    TokenDataType Root() const { return GetDataSetRoot().As<TokenDataType>(); }
};

}  // namespace ZURARADir
