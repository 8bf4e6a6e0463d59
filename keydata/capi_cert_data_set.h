#pragma once

#include "core/keyed_children.h"
#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcCapiCertDataSet forwards to; the contracts are written there.
class IRVCapiCertDataSet {
public:
    virtual ~IRVCapiCertDataSet() = default;
    virtual ARC_RESULT SetStoreName(const std::wstring& name) = 0;
    virtual ARC_RESULT GetStoreName(std::wstring& name) const = 0;
    virtual ARC_RESULT SetCertificate(const std::wstring& thumbprint, const std::uint8_t* data,
                                      std::uint32_t length) = 0;
    virtual ARC_RESULT GetCertificate(const std::wstring& thumbprint, std::uint8_t*& data,
                                      std::uint32_t& length) const = 0;
    virtual ARC_RESULT RemoveCertificate(const std::wstring& thumbprint) = 0;
    virtual ARC_RESULT HasCertificate(const std::wstring& thumbprint) const = 0;
    virtual ARC_RESULT EnumCertificates(std::vector<std::wstring>& thumbprints) const = 0;
};

/// The certificates of one logical certificate store.
class CRVXmlCapiCertDataSet final
    : public XmlDataSetOf<TYPE_RV_OBJECT_CAPICERT, CAPICertLogicalStorageType>,
      public IRVCapiCertDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetStoreName(const std::wstring& name) override;
    ARC_RESULT GetStoreName(std::wstring& name) const override;
    ARC_RESULT SetCertificate(const std::wstring& thumbprint, const std::uint8_t* data,
                              std::uint32_t length) override;
    ARC_RESULT GetCertificate(const std::wstring& thumbprint, std::uint8_t*& data,
                              std::uint32_t& length) const override;
    ARC_RESULT RemoveCertificate(const std::wstring& thumbprint) override;
    ARC_RESULT HasCertificate(const std::wstring& thumbprint) const override;
    ARC_RESULT EnumCertificates(std::vector<std::wstring>& thumbprints) const override;

private:
    KeyedChildren<CAPICertCertificateType> Certificates() const {
        return {Root().CertificateMember(), CAPICertCertificateType::kThumbprint};
    }
};

}  // namespace ZURARADir
