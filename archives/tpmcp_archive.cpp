#include "archives/tpmcp_archive.h"

namespace ZURARADir {
namespace {

constexpr ArchiveDescription kCodes[] = {
    {TYPE_RV_ARCHIVE_TPMCP_SYSTEM, "QORTPMCryptoProvider", TYPE_RV_STORE_TPMCP, Scope::System, 3,
     L"TPMCPSys.xml"},
    {TYPE_RV_ARCHIVE_TPMCP_USER, "QORTPMCryptoProvider", TYPE_RV_STORE_TPMCP, Scope::User, 3,
     L"TPMCP.xml"},
    {TYPE_RV_ARCHIVE_TPMCP_STRONG, "QORTPMStrongCryptoProvider", TYPE_RV_STORE_TPMCP_STRONG,
     Scope::User, 3, L"TPMCPStrong.xml"},
};

}  // namespace

CRVXmlTpmcpArchive::CRVXmlTpmcpArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlSingleAccountArchive(ArchiveDescription::Find(kCodes, type)) {}

}  // namespace ZURARADir
