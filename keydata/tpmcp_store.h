#pragma once

#include "core/xml_store.h"

namespace ZURARADir {

/// The key containers of a cryptographic service provider, by their names, and its default one.
class CRVXmlTpmcpStore final : public CRVXmlStore {
public:
    /// Raises ARC_E_FAILED for another type than the two that the providers have.
    CRVXmlTpmcpStore(const XmlNodeHolder& element, TYPE_RV_STORE type);

private:
    void EnumObjectsImpl(DataSetList& dataSets) override;
    const RecordLayout& LayoutOf(TYPE_RV_OBJECT type) const override;
};

}  // namespace ZURARADir
