#include "archives/capi_cert_archive.h"

namespace ZURARADir {
namespace {

constexpr ArchiveDescription kCodes[] = {
    {TYPE_RV_ARCHIVE_CAPICERT_USER, "QORCertificatesStorage", TYPE_RV_STORE_CAPICERT, Scope::User,
     0, L"QORCertificates.xml"},
    {TYPE_RV_ARCHIVE_CAPICERT_SYSTEM, "QORCertificatesStorage", TYPE_RV_STORE_CAPICERT,
     Scope::System, 0, L"QORCertificatesSys.xml"},
};

}  // namespace

CRVXmlCapiCertArchive::CRVXmlCapiCertArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlSingleAccountArchive(ArchiveDescription::Find(kCodes, type)) {}

}  // namespace ZURARADir
