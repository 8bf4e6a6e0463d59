#pragma once

#include "core/xml_store.h"

namespace ZURARADir {

/// The recovery and migration features, by their names. Records of other names are kept, and never
/// handed out.
class CRVXmlFeatureStore final : public CRVXmlStore {
public:
    explicit CRVXmlFeatureStore(const XmlNodeHolder& element)
        : CRVXmlStore(element, TYPE_RV_STORE_FEATURE, Element::Machine) {}

private:
    void EnumObjectsImpl(DataSetList& dataSets) override;
    const RecordLayout& LayoutOf(TYPE_RV_OBJECT type) const override;
};

}  // namespace ZURARADir
