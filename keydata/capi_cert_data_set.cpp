#include "keydata/capi_cert_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlCapiCertDataSet::SetStoreName(const std::wstring& name) {
    return SetText(Root().NameMember(), name);
}

ARC_RESULT CRVXmlCapiCertDataSet::GetStoreName(std::wstring& name) const {
    return GetText(Root().NameMember(), name, ARC_E_FAILED);
}

ARC_RESULT CRVXmlCapiCertDataSet::SetCertificate(const std::wstring& thumbprint,
                                                 const std::uint8_t* data, std::uint32_t length) {
    return Guarded([&] {
        RequireNonEmpty(thumbprint);
        const CAPICertCertificateType certificate = Certificates().New(thumbprint);
        StoreBinaryData({data, length}, certificate.AppendCertData());
        Certificates().RemoveFirst(thumbprint);
        Certificates().Append(certificate);
    });
}

ARC_RESULT CRVXmlCapiCertDataSet::GetCertificate(const std::wstring& thumbprint,
                                                 std::uint8_t*& data, std::uint32_t& length) const {
    const BlobOutput output(data, length);
    return Guarded(
        [&] { output.Give(ReadVerified(RequireEntry(Certificates(), thumbprint).GetCertData())); });
}

ARC_RESULT CRVXmlCapiCertDataSet::RemoveCertificate(const std::wstring& thumbprint) {
    return RemoveEntry(Certificates(), thumbprint);
}

ARC_RESULT CRVXmlCapiCertDataSet::HasCertificate(const std::wstring& thumbprint) const {
    return HasEntry(Certificates(), thumbprint);
}

ARC_RESULT CRVXmlCapiCertDataSet::EnumCertificates(std::vector<std::wstring>& thumbprints) const {
    return EnumEntries(Certificates(), thumbprints);
}

}  // namespace ZURARADir
