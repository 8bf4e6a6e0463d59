#include "archives/pwd_reset_user_data_archive.h"

namespace ZURARADir {
namespace {

constexpr ArchiveDescription kCode = {TYPE_RV_ARCHIVE_PWDRESET_USERDATA, "QORPwdResetUserData",
                                      TYPE_RV_STORE_PWDRESET_USERDATA};
constexpr std::string_view kRecord[] = {QORPwdResetUserDataArchiveType::kUPREnvK};

}  // namespace

CRVXmlPwdResetUserDataArchive::CRVXmlPwdResetUserDataArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlSingleStoreArchive(kCode.For(type), kRecord) {
    InitControlData();
}

}  // namespace ZURARADir
