#pragma once

#include "core/xml_store.h"

namespace ZURARADir {

/// The keys, certificates and data objects of a PKCS#11 token, each kind by its identifiers, and
/// the token's common symmetric key.
class CRVXmlTpmckStore final : public CRVXmlStore {
public:
    explicit CRVXmlTpmckStore(const XmlNodeHolder& element)
        : CRVXmlStore(element, TYPE_RV_STORE_TPMCK, Element::Machine) {}

private:
    void EnumObjectsImpl(DataSetList& dataSets) override;
    const RecordLayout& LayoutOf(TYPE_RV_OBJECT type) const override;
    ARC_RESULT LookupObjectImpl(CRVXmlDataSet& dataSet, TYPE_RV_FILLMODE mode) override;
};

}  // namespace ZURARADir
