#pragma once

#include "configdata/linkage_list_data_set.h"
#include "core/xml_store.h"

namespace ZURARADir {

/// A store whose whole content is one linkage list.
class CRVXmlLinkageListStore final : public XmlStoreOf<CRVXmlLinkageListDataSet> {
public:
    explicit CRVXmlLinkageListStore(const XmlNodeHolder& element);
};

}  // namespace ZURARADir
