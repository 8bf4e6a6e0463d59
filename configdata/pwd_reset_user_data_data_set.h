#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcPwdResetUserDataDataSet forwards to; the contracts are written there.
class IRVPwdResetUserDataDataSet {
public:
    virtual ~IRVPwdResetUserDataDataSet() = default;
    virtual ARC_RESULT SetData(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual ARC_RESULT GetData(std::uint8_t*& data, std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasData() const = 0;
    virtual ARC_RESULT RemoveData() = 0;
    virtual ARC_RESULT SetIdentifier(const std::wstring& identifier) = 0;
    virtual ARC_RESULT GetIdentifier(std::wstring& identifier) const = 0;
    virtual ARC_RESULT HasIdentifier() const = 0;
    virtual ARC_RESULT RemoveIdentifier() = 0;
};

/// A user's password-reset environment key, with its identifier.
class CRVXmlPwdResetUserDataDataSet final
    : public XmlDataSetOf<TYPE_RV_OBJECT_PWDRESET_USERDATA, UPREnvKType>,
      public IRVPwdResetUserDataDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetData(const std::uint8_t* data, std::uint32_t length) override;
    ARC_RESULT GetData(std::uint8_t*& data, std::uint32_t& length) const override;
    ARC_RESULT HasData() const override;
    ARC_RESULT RemoveData() override;
    ARC_RESULT SetIdentifier(const std::wstring& identifier) override;
    ARC_RESULT GetIdentifier(std::wstring& identifier) const override;
    ARC_RESULT HasIdentifier() const override;
    ARC_RESULT RemoveIdentifier() override;
};

}  // namespace ZURARADir
