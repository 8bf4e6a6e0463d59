#include "archives/owner_data_archive.h"

#include "formats/owner_document.h"

namespace ZURARADir {
namespace {

constexpr ArchiveDescription kCode = {TYPE_RV_ARCHIVE_OWNER_DATA, tpmOwnerData::kTpmOwnerData,
                                      TYPE_RV_STORE_OWNERDATA};
constexpr std::string_view kRecord[] = {tpmOwnerDataType::kOwnerAuth};

}  // namespace

CRVXmlOwnerDataArchive::CRVXmlOwnerDataArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlSingleStoreArchive(kCode.For(type), kRecord) {
    registers_ = false;
}

std::string_view CRVXmlOwnerDataArchive::GetPageHeader() const {
    return "\r\n"
           "This page is a backup of Trusted Platform Module (TPM) owner\r\n"
           "authorization information. Upon request, use the authorization information to\r\n"
           "prove ownership of the computer's TPM.\r\n"
           "\r\n"
           "\r\n"
           "IMPORTANT: Please keep this file in a secure location away from your computer's\r\n"
           "local hard drive.\r\n";
}

BaseControlType CRVXmlOwnerDataArchive::GetControlData() const {
    auto control = CreateDataSetDocument().GetDocumentElement().As<BaseControlType>();
    control.AppendVersion().SetValue(kFormatVersion);
    control.AppendArchiveId().SetValue(archiveType_);
    control.AppendArchiveLabel();
    control.AppendStorageContext().SetValue(description_.StorageContext());
    control.AppendStorageType().SetValue(static_cast<std::uint32_t>(description_.scope));
    control.AppendModuleId().SetValue(description_.moduleId);
    return control;
}

}  // namespace ZURARADir
