#include "archives/backup_archive.h"
#include "archives/backup_config_archive.h"
#include "archives/capi_cert_archive.h"
#include "archives/config_archive.h"
#include "archives/feature_archive.h"
#include "archives/migration_archive.h"
#include "archives/migration_info_archive.h"
#include "archives/owner_data_archive.h"
#include "archives/pwd_reset_code_archive.h"
#include "archives/pwd_reset_user_data_archive.h"
#include "archives/token_archive.h"
#include "archives/tpmck_archive.h"
#include "archives/tpmcp_archive.h"
#include "archives/tss_ps_archive.h"
#include "archives/unknown_archive.h"
#include "core/xml_management.h"

namespace ZURARADir {
namespace {

constexpr std::uint32_t kSystemFile = platform::kFileAttributeSystem;
constexpr std::uint32_t kNormalFile = platform::kFileAttributeNormal;

template <class Archive>
std::unique_ptr<CRVArchive2> Make(TYPE_RV_ARCHIVE type, std::uint32_t fileAttributes) {
    auto archive = std::make_unique<Archive>(type);
    archive->SetFlagsAndAttributes(fileAttributes);
    return archive;
}

}  // namespace

std::unique_ptr<CRVArchive2> CRVXmlArcManagement::CreateArchive(TYPE_RV_ARCHIVE type) {
    switch (type) {
        case TYPE_RV_ARCHIVE_TSSPS_SYSTEM:
        case TYPE_RV_ARCHIVE_TSSPS_USER:
        case TYPE_RV_ARCHIVE_TSSPS_ALL_USERS:
            return Make<CRVXmlTssPsArchive>(type, kSystemFile);
        case TYPE_RV_ARCHIVE_TPMCP_SYSTEM:
        case TYPE_RV_ARCHIVE_TPMCP_USER:
        case TYPE_RV_ARCHIVE_TPMCP_STRONG:
            return Make<CRVXmlTpmcpArchive>(type, kSystemFile);
        case TYPE_RV_ARCHIVE_TPMCK_USER:
            return Make<CRVXmlTpmckArchive>(type, kSystemFile);
        case TYPE_RV_ARCHIVE_FEATURE_USER:
        case TYPE_RV_ARCHIVE_FEATURE_SYSTEM:
            return Make<CRVXmlFeatureArchive>(type, kSystemFile);
        case TYPE_RV_ARCHIVE_CONFIG_USER:
        case TYPE_RV_ARCHIVE_CONFIG_SYSTEM:
        case TYPE_RV_ARCHIVE_CONFIG_SYNC_USER:
        case TYPE_RV_ARCHIVE_CONFIG_SYNC_SYSTEM:
            return Make<CRVXmlConfigArchive>(type, kSystemFile);
        case TYPE_RV_ARCHIVE_CAPICERT_USER:
        case TYPE_RV_ARCHIVE_CAPICERT_SYSTEM:
            return Make<CRVXmlCapiCertArchive>(type, kSystemFile);
        case TYPE_RV_ARCHIVE_BACKUP_SYSTEM:
        case TYPE_RV_ARCHIVE_BACKUP_USER:
        case TYPE_RV_ARCHIVE_BACKUP_RESTORE_TEMP:
            return Make<CRVXmlBackupArchive>(type, kSystemFile);
        case TYPE_RV_ARCHIVE_MIGRATION:
            return Make<CRVXmlMigrationArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_MIGRATION_INFO:
            return Make<CRVXmlMigrationInfoArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_BACKUP_CONFIG:
            return Make<CRVXmlBackupConfigArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_EMREC_TOKEN:
            return Make<CRVXmlEmRecTokenArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_PWDRESET_TOKEN:
            return Make<CRVXmlPwdResetTokenArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_GENERIC_TOKEN:
            return Make<CRVXmlGenericTokenArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_EMREC_TOKEN_PUBKEY:
            return Make<CRVXmlEmRecTokenPubKeyArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_PWDRESET_TOKEN_PUBKEY:
            return Make<CRVXmlPwdResetTokenPubKeyArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_GENERIC_TOKEN_PUBKEY:
            return Make<CRVXmlGenericTokenPubKeyArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_PWDRESET_USERDATA:
            return Make<CRVXmlPwdResetUserDataArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_PWDRESET_CODE:
            return Make<CRVXmlPwdResetCodeArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_OWNER_DATA:
            return Make<CRVXmlOwnerDataArchive>(type, kNormalFile);
        case TYPE_RV_ARCHIVE_UNKNOWN:
            break;
    }
    Fail(ARC_E_INVALID_ARG);
}

TYPE_RV_ARCHIVE CRVXmlArcManagement::DetectArchiveType(const std::wstring& path) {
    CRVXmlUnknownArchive probe(TYPE_RV_ARCHIVE_UNKNOWN);
    // Without the mutex, the probe and another process's save would each find the file in use.
    probe.SetSharedDataConnection(nullptr, ManagementMutex());
    Check(probe.Open(path, ARC_ACCESS_READ, ARC_OPEN_EXISTING));
    const TYPE_RV_ARCHIVE type = probe.DetectArchiveType();
    Require(probe.Close() == ARC_S_OK, ARC_E_FAILED);
    return type;
}

}  // namespace ZURARADir
