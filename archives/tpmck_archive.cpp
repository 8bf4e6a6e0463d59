#include "archives/tpmck_archive.h"

namespace ZURARADir {
namespace {

constexpr ArchiveDescription kCodes[] = {
    {TYPE_RV_ARCHIVE_TPMCK_USER, "QORTPMCryptokiToken", TYPE_RV_STORE_TPMCK, Scope::User, 4,
     L"TPMCK.xml"},
};

}  // namespace

CRVXmlTpmckArchive::CRVXmlTpmckArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlSingleAccountArchive(ArchiveDescription::Find(kCodes, type)) {}

}  // namespace ZURARADir
