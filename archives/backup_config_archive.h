#pragma once

#include "archives/single_store_archive.h"

namespace ZURARADir {

/// The linkage list of what is to be backed up. It keeps its file open until it is closed.
class CRVXmlBackupConfigArchive final : public CRVXmlSingleStoreArchive {
public:
    explicit CRVXmlBackupConfigArchive(TYPE_RV_ARCHIVE type);

private:
    XmlNodeHolder StoreElement() const override { return GetRootElement().GetConfiguration(); }
    void WriteRecord(const XmlNodeHolder& root) override;

    QORBackupConfigurationArchiveType GetRootElement() const {
        return DocumentElement().As<QORBackupConfigurationArchiveType>();
    }
};

}  // namespace ZURARADir
