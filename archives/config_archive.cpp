#include "archives/config_archive.h"

namespace ZURARADir {
namespace {

constexpr ArchiveDescription kCodes[] = {
    {TYPE_RV_ARCHIVE_CONFIG_USER, "QORConfig", TYPE_RV_STORE_CONFIG, Scope::User, 0,
     L"QORConfig.xml"},
    {TYPE_RV_ARCHIVE_CONFIG_SYSTEM, "QORConfig", TYPE_RV_STORE_CONFIG, Scope::System, 0,
     L"QORConfigSys.xml"},
    {TYPE_RV_ARCHIVE_CONFIG_SYNC_USER, "QORTrustDomainSyncData", TYPE_RV_STORE_CONFIG, Scope::User,
     5, L"QORSyncData.xml"},
    {TYPE_RV_ARCHIVE_CONFIG_SYNC_SYSTEM, "QORTrustDomainPlatformSyncData", TYPE_RV_STORE_CONFIG,
     Scope::System, 5, L"QORSyncDataSys.xml"},
};

}  // namespace

CRVXmlConfigArchive::CRVXmlConfigArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlSingleAccountArchive(ArchiveDescription::Find(kCodes, type)) {}

}  // namespace ZURARADir
