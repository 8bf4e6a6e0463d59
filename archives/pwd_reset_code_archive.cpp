#include "archives/pwd_reset_code_archive.h"

namespace ZURARADir {
namespace {

constexpr ArchiveDescription kCode = {TYPE_RV_ARCHIVE_PWDRESET_CODE, "QORPwdResetCode",
                                      TYPE_RV_STORE_PWDRESET_CODE};
constexpr std::string_view kRecord[] = {QORPwdResetCodeArchiveType::kUPRCode};

}  // namespace

CRVXmlPwdResetCodeArchive::CRVXmlPwdResetCodeArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlSingleStoreArchive(kCode.For(type), kRecord) {
    InitControlData();
}

}  // namespace ZURARADir
