#include "keydata/tss_ps_store.h"

namespace ZURARADir {
namespace {

bool HasKeyBlob(const XmlNodeHolder& key) {
    return key.As<TSSPsKeyType>().HasBinaryData();
}

/// A key needs its blob in order to be written, and only its UUID in order to be found.
class KeyRecords final : public KeyedRecords {
public:
    using KeyedRecords::KeyedRecords;

    void Put(const XmlNodeHolder& root, const XmlNodeHolder& record) const override {
        Require(HasKeyBlob(record), ARC_E_ELEMENT_MISSING);
        KeyedRecords::Put(root, record);
    }
};

constexpr KeyRecords kRecords(TSSPsMachineSidType::kKey, TSSPsKeyType::kUUID);

}  // namespace

CRVXmlTssPsStore::CRVXmlTssPsStore(const XmlNodeHolder& element)
    : XmlStoreOf(element, TYPE_RV_STORE_TSSPS, Element::Machine, kRecords) {}

ARC_RESULT CRVXmlTssPsStore::LookupObjectImpl(CRVXmlDataSet& dataSet, TYPE_RV_FILLMODE mode) {
    const XmlNodeHolder stored = FindRecord(dataSet);
    // Unlike the other stores, this one does not pass its identity on to the data set that it
    // fills.
    if (stored && (mode == TYPE_RV_FILLMODE_IF_NO_KEY_BLOB ? !HasKeyBlob(dataSet.GetDataSetRoot())
                                                           : WantsFill(mode))) {
        CopyNodeContent(stored, dataSet.GetDataSetRoot());
    }
    return FoundIf(static_cast<bool>(stored));
}

}  // namespace ZURARADir
