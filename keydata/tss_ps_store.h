#pragma once

#include "core/xml_store.h"
#include "keydata/tss_ps_key_data_set.h"

namespace ZURARADir {

/// The keys of a TSS persistent storage, by their UUIDs.
class CRVXmlTssPsStore final : public XmlStoreOf<CRVXmlTssPsKeyDataSet> {
public:
    explicit CRVXmlTssPsStore(const XmlNodeHolder& element);

private:
    ARC_RESULT LookupObjectImpl(CRVXmlDataSet& dataSet, TYPE_RV_FILLMODE mode) override;
};

}  // namespace ZURARADir
