#include "archives/backup_config_archive.h"

namespace ZURARADir {
namespace {

constexpr ArchiveDescription kCode = {TYPE_RV_ARCHIVE_BACKUP_CONFIG, "QORBackupConfiguration",
                                      TYPE_RV_STORE_LINKAGELIST};
constexpr std::string_view kRecord[] = {QORBackupConfigurationArchiveType::kConfiguration};

}  // namespace

CRVXmlBackupConfigArchive::CRVXmlBackupConfigArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlSingleStoreArchive(kCode.For(type), kRecord) {
    InitControlData();
    keepsFileOpen_ = true;
}

void CRVXmlBackupConfigArchive::WriteRecord(const XmlNodeHolder& root) {
    const auto configuration = GetRootElement().ConfigurationMember();
    if (root.As<RvResourceURIType>().HasResourceURI()) {
        configuration.Replace(configuration.NewCopyOf(root));
    } else {
        configuration.Remove();
    }
}

}  // namespace ZURARADir
