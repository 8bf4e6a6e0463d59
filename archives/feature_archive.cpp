#include "archives/feature_archive.h"

namespace ZURARADir {
namespace {

constexpr ArchiveDescription kCodes[] = {
    {TYPE_RV_ARCHIVE_FEATURE_USER, "QORFeature", TYPE_RV_STORE_FEATURE, Scope::User, 0,
     L"QORFeature.xml"},
    {TYPE_RV_ARCHIVE_FEATURE_SYSTEM, "QORFeature", TYPE_RV_STORE_FEATURE, Scope::System, 0,
     L"QORFeatureSys.xml"},
};

}  // namespace

CRVXmlFeatureArchive::CRVXmlFeatureArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlSingleAccountArchive(ArchiveDescription::Find(kCodes, type)) {}

}  // namespace ZURARADir
