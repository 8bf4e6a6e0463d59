#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcPwdResetCodeDataSet forwards to; the contracts are written there.
class IRVPwdResetCodeDataSet {
public:
    virtual ~IRVPwdResetCodeDataSet() = default;
    virtual ARC_RESULT SetData(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual ARC_RESULT GetData(std::uint8_t*& data, std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasData() const = 0;
    virtual ARC_RESULT RemoveData() = 0;
};

/// A password-reset code.
class CRVXmlPwdResetCodeDataSet final
    : public XmlDataSetOf<TYPE_RV_OBJECT_PWDRESET_CODE, BaseBinaryDataType>,
      public IRVPwdResetCodeDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetData(const std::uint8_t* data, std::uint32_t length) override;
    ARC_RESULT GetData(std::uint8_t*& data, std::uint32_t& length) const override;
    ARC_RESULT HasData() const override;
    ARC_RESULT RemoveData() override;
};

}  // namespace ZURARADir
