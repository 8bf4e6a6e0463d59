#include "configdata/config_store.h"

namespace ZURARADir {
namespace {

constexpr KeyedRecords kRecords(ConfigMachineSidType::kConfiguration, ConfigDataType::kName);

}  // namespace

CRVXmlConfigStore::CRVXmlConfigStore(const XmlNodeHolder& element)
    : XmlStoreOf(element, TYPE_RV_STORE_CONFIG, Element::Machine, kRecords) {}

ARC_RESULT CRVXmlConfigStore::WriteObjectImpl(CRVXmlDataSet& dataSet) {
    // Unlike the other stores, this one asks for the key before it looks at the version.
    Require(DataSetAs<CRVXmlConfigDataSet>(dataSet).Root().HasName(), ARC_E_ELEMENT_MISSING);
    return XmlStoreOf::WriteObjectImpl(dataSet);
}

}  // namespace ZURARADir
