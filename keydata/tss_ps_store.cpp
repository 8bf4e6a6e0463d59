#include "keydata/tss_ps_store.h"

namespace ZURARADir {
namespace {

constexpr KeyedRecords kRecords(TSSPsMachineSidType::kKey, TSSPsKeyType::kUUID);

bool HasKeyBlob(CRVXmlDataSet& dataSet) {
    return DataSetAs<CRVXmlTssPsKeyDataSet>(dataSet).Root().HasBinaryData();
}

}  // namespace

CRVXmlTssPsStore::CRVXmlTssPsStore(const XmlNodeHolder& element)
    : XmlStoreOf(element, TYPE_RV_STORE_TSSPS, Element::Machine, kRecords) {}

ARC_RESULT CRVXmlTssPsStore::LookupObjectImpl(CRVXmlDataSet& dataSet, TYPE_RV_FILLMODE mode) {
    const XmlNodeHolder stored = FindRecord(dataSet);
    // Unlike the other stores, this one does not pass its identity on to the data set that it
    // fills.
    if (stored &&
        (mode == TYPE_RV_FILLMODE_IF_NO_KEY_BLOB ? !HasKeyBlob(dataSet) : WantsFill(mode))) {
        CopyNodeContent(stored, dataSet.GetDataSetRoot());
    }
    return FoundIf(static_cast<bool>(stored));
}

ARC_RESULT CRVXmlTssPsStore::WriteObjectImpl(CRVXmlDataSet& dataSet) {
    // The version is judged, and adopted, even for a key that is then refused.
    const bool complete = HasKeyBlob(dataSet);
    CheckVersion(dataSet.GetVersion());
    Require(complete, ARC_E_ELEMENT_MISSING);
    return XmlStoreOf::WriteObjectImpl(dataSet);
}

}  // namespace ZURARADir
