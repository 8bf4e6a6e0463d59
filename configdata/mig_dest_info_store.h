#pragma once

#include "configdata/mig_dest_info_data_set.h"
#include "core/xml_store.h"

namespace ZURARADir {

/// The one public key of a migration's destination.
class CRVXmlMigDestInfoStore final : public XmlStoreOf<CRVXmlMigDestInfoDataSet> {
public:
    explicit CRVXmlMigDestInfoStore(const XmlNodeHolder& element);

private:
    void EnumObjectsImpl(DataSetList& dataSets) override;
};

}  // namespace ZURARADir
