#pragma once

#include "archives/single_store_archive.h"

namespace ZURARADir {

/// One token, or its public key. The six kinds differ only in their descriptions.
class CRVXmlTokenArchive : public CRVXmlSingleStoreArchive {
protected:
    CRVXmlTokenArchive(TYPE_RV_ARCHIVE type, const ArchiveDescription& description);

private:
    bool CanOpenStore() const override;
    void WriteRecord(const XmlNodeHolder& root) override;
};

class CRVXmlEmRecTokenArchive final : public CRVXmlTokenArchive {
public:
    explicit CRVXmlEmRecTokenArchive(TYPE_RV_ARCHIVE type);
};

class CRVXmlPwdResetTokenArchive final : public CRVXmlTokenArchive {
public:
    explicit CRVXmlPwdResetTokenArchive(TYPE_RV_ARCHIVE type);
};

class CRVXmlGenericTokenArchive final : public CRVXmlTokenArchive {
public:
    explicit CRVXmlGenericTokenArchive(TYPE_RV_ARCHIVE type);
};

class CRVXmlEmRecTokenPubKeyArchive final : public CRVXmlTokenArchive {
public:
    explicit CRVXmlEmRecTokenPubKeyArchive(TYPE_RV_ARCHIVE type);
};

class CRVXmlPwdResetTokenPubKeyArchive final : public CRVXmlTokenArchive {
public:
    explicit CRVXmlPwdResetTokenPubKeyArchive(TYPE_RV_ARCHIVE type);
};

class CRVXmlGenericTokenPubKeyArchive final : public CRVXmlTokenArchive {
public:
    explicit CRVXmlGenericTokenPubKeyArchive(TYPE_RV_ARCHIVE type);
};

}  // namespace ZURARADir
