#include "archives/tss_ps_archive.h"

namespace ZURARADir {
namespace {

constexpr ArchiveDescription kCodes[] = {
    {TYPE_RV_ARCHIVE_TSSPS_SYSTEM, "QORTSSPsSysArchive", TYPE_RV_STORE_TSSPS, Scope::System, 1,
     L"TCSps.xml"},
    {TYPE_RV_ARCHIVE_TSSPS_USER, "QORTSSPsArchive", TYPE_RV_STORE_TSSPS, Scope::User, 2,
     L"TSPps.xml"},
    {TYPE_RV_ARCHIVE_TSSPS_ALL_USERS, "QORTSSPsUsersArchive", TYPE_RV_STORE_TSSPS, Scope::AllUsers,
     2, L"TSSUsersPs.xml"},
};

}  // namespace

CRVXmlTssPsArchive::CRVXmlTssPsArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlSingleAccountArchive(ArchiveDescription::Find(kCodes, type)) {}

}  // namespace ZURARADir
