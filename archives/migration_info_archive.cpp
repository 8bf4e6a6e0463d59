#include "archives/migration_info_archive.h"

namespace ZURARADir {
namespace {

constexpr ArchiveDescription kCodes[] = {
    {TYPE_RV_ARCHIVE_MIGRATION_INFO, "QORMigrationDestInfo", TYPE_RV_STORE_MIGDESTINFO, Scope::User,
     0},
};

}  // namespace

CRVXmlMigrationInfoArchive::CRVXmlMigrationInfoArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlSingleAccountArchive(ArchiveDescription::Find(kCodes, type)) {}

}  // namespace ZURARADir
