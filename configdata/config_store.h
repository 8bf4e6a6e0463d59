#pragma once

#include "configdata/config_data_set.h"
#include "core/xml_store.h"

namespace ZURARADir {

/// Configuration data sets, by their names.
class CRVXmlConfigStore final : public XmlStoreOf<CRVXmlConfigDataSet> {
public:
    explicit CRVXmlConfigStore(const XmlNodeHolder& element);

private:
    ARC_RESULT WriteObjectImpl(CRVXmlDataSet& dataSet) override;
};

}  // namespace ZURARADir
