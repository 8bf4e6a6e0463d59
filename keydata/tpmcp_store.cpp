#include "keydata/tpmcp_store.h"

#include "keydata/tpmcp_container_data_set.h"
#include "keydata/tpmcp_default_container_data_set.h"

namespace ZURARADir {
namespace {

/// It needs a name in order to be written, and none in order to be found.
class DefaultContainerRecord final : public SoleRecord {
public:
    using SoleRecord::SoleRecord;

    void Put(const XmlNodeHolder& root, const XmlNodeHolder& record) const override {
        Require(record.As<TPMCspDefaultContainerType>().HasName(), ARC_E_ELEMENT_MISSING);
        SoleRecord::Put(root, record);
    }
};

constexpr DefaultContainerRecord kDefaultContainer(TPMCspMachineSIDType::kDefaultContainer);
constexpr KeyedRecords kContainers(TPMCspMachineSIDType::kContainer, TPMCspContainerType::kName);

}  // namespace

CRVXmlTpmcpStore::CRVXmlTpmcpStore(const XmlNodeHolder& element, TYPE_RV_STORE type)
    : CRVXmlStore(element, type, Element::Machine) {
    Require(type == TYPE_RV_STORE_TPMCP || type == TYPE_RV_STORE_TPMCP_STRONG, ARC_E_FAILED);
}

void CRVXmlTpmcpStore::EnumObjectsImpl(DataSetList& dataSets) {
    Enumerate<CRVXmlTpmcpDefaultContainerDataSet>(kDefaultContainer, dataSets);
    Enumerate<CRVXmlTpmcpContainerDataSet>(kContainers, dataSets);
}

const RecordLayout& CRVXmlTpmcpStore::LayoutOf(TYPE_RV_OBJECT type) const {
    switch (type) {
        case TYPE_RV_OBJECT_TPMCP_CONTAINER:
            return kContainers;
        case TYPE_RV_OBJECT_TPMCP_DEFAULT_CONTAINER:
            return kDefaultContainer;
        default:
            Fail(ARC_E_FAILED);
    }
}

}  // namespace ZURARADir
