#include "keydata/tpmck_certificate_data_set.h"

#include "core/fields.h"
#include "keydata/pkcs11_attributes.h"

namespace ZURARADir {
namespace {

using Certificate = TPMCkCertificateType;

constexpr Pkcs11Attribute kAttributes[] = {
    {Cka::Private, Certificate::kPrivate},
    {Cka::Label, Certificate::kLabel},
    {Cka::CertificateType, Certificate::kType},
    {Cka::Issuer, Certificate::kIssuer},
    {Cka::SerialNumber, Certificate::kSerialNumber},
    {Cka::Trusted, Certificate::kTrusted},
    {Cka::Subject, Certificate::kSubject},
    {Cka::Id, Certificate::kAttribID},
    {Cka::Value, Certificate::kValue, {}, Pkcs11Attribute::Form::Digested},
};

}  // namespace

ARC_RESULT CRVXmlTpmckCertificateDataSet::SetId(const std::wstring& id) {
    return SetText(Root().IdMember(), id);
}

ARC_RESULT CRVXmlTpmckCertificateDataSet::GetId(std::wstring& id) const {
    return GetText(Root().IdMember(), id);
}

ARC_RESULT CRVXmlTpmckCertificateDataSet::SetAttribute(std::uint32_t type, const std::uint8_t* data,
                                                       std::uint32_t length) {
    return Pkcs11Attributes(Root(), kAttributes).Set(type, data, length);
}

ARC_RESULT CRVXmlTpmckCertificateDataSet::GetAttribute(std::uint32_t type, std::uint8_t*& data,
                                                       std::uint32_t& length) const {
    return Pkcs11Attributes(Root(), kAttributes).Get(type, data, length);
}

ARC_RESULT CRVXmlTpmckCertificateDataSet::HasAttribute(std::uint32_t type) const {
    return Pkcs11Attributes(Root(), kAttributes).Has(type);
}

ARC_RESULT CRVXmlTpmckCertificateDataSet::RemoveAttribute(std::uint32_t type) {
    return Pkcs11Attributes(Root(), kAttributes).Remove(type);
}

}  // namespace ZURARADir
