#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcTpmckCertificateDataSet forwards to; the contracts are written there.
class IRVTpmckCertificateDataSet {
public:
    virtual ~IRVTpmckCertificateDataSet() = default;
    virtual ARC_RESULT SetId(const std::wstring& id) = 0;
    virtual ARC_RESULT GetId(std::wstring& id) const = 0;
    virtual ARC_RESULT SetAttribute(std::uint32_t type, const std::uint8_t* data,
                                    std::uint32_t length) = 0;
    virtual ARC_RESULT GetAttribute(std::uint32_t type, std::uint8_t*& data,
                                    std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasAttribute(std::uint32_t type) const = 0;
    virtual ARC_RESULT RemoveAttribute(std::uint32_t type) = 0;
};

/// A certificate object of the PKCS#11 token.
class CRVXmlTpmckCertificateDataSet final
    : public XmlDataSetOf<TYPE_RV_OBJECT_TPMCK_CERTIFICATE, TPMCkCertificateType>,
      public IRVTpmckCertificateDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetId(const std::wstring& id) override;
    ARC_RESULT GetId(std::wstring& id) const override;
    ARC_RESULT SetAttribute(std::uint32_t type, const std::uint8_t* data,
                            std::uint32_t length) override;
    ARC_RESULT GetAttribute(std::uint32_t type, std::uint8_t*& data,
                            std::uint32_t& length) const override;
    ARC_RESULT HasAttribute(std::uint32_t type) const override;
    ARC_RESULT RemoveAttribute(std::uint32_t type) override;
};

}  // namespace ZURARADir
