#include "archives/token_archive.h"

namespace ZURARADir {

CRVXmlTokenArchive::CRVXmlTokenArchive(TYPE_RV_ARCHIVE type, const ArchiveDescription& description)
    : CRVXmlSingleStoreArchive(description.For(type), kTokenRecord) {
    InitControlData();
}

bool CRVXmlTokenArchive::CanOpenStore() const {
    return DocumentElement().As<QORRvTokenArchiveType>().HasTokenPubKey();
}

void CRVXmlTokenArchive::WriteRecord(const XmlNodeHolder& root) {
    // The properties count as part of the record and go with it, but are never written.
    CopyChildren(root, kTokenContent);
}

CRVXmlEmRecTokenArchive::CRVXmlEmRecTokenArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlTokenArchive(type,
                         {TYPE_RV_ARCHIVE_EMREC_TOKEN, "QOREmRecToken", TYPE_RV_STORE_TOKEN}) {}

CRVXmlPwdResetTokenArchive::CRVXmlPwdResetTokenArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlTokenArchive(
          type, {TYPE_RV_ARCHIVE_PWDRESET_TOKEN, "QORPwdResetToken", TYPE_RV_STORE_TOKEN}) {}

CRVXmlGenericTokenArchive::CRVXmlGenericTokenArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlTokenArchive(type,
                         {TYPE_RV_ARCHIVE_GENERIC_TOKEN, "QORGenericToken", TYPE_RV_STORE_TOKEN}) {}

CRVXmlEmRecTokenPubKeyArchive::CRVXmlEmRecTokenPubKeyArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlTokenArchive(type, {TYPE_RV_ARCHIVE_EMREC_TOKEN_PUBKEY, "QOREmRecTokenPubKey",
                                TYPE_RV_STORE_TOKEN_PUBKEY}) {}

CRVXmlPwdResetTokenPubKeyArchive::CRVXmlPwdResetTokenPubKeyArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlTokenArchive(type, {TYPE_RV_ARCHIVE_PWDRESET_TOKEN_PUBKEY, "QORPwdResetTokenPubKey",
                                TYPE_RV_STORE_TOKEN_PUBKEY}) {}

CRVXmlGenericTokenPubKeyArchive::CRVXmlGenericTokenPubKeyArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlTokenArchive(type, {TYPE_RV_ARCHIVE_GENERIC_TOKEN_PUBKEY, "QORGenericTokenPubKey",
                                TYPE_RV_STORE_TOKEN_PUBKEY}) {}

}  // namespace ZURARADir
