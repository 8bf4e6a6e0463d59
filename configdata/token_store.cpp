#include "configdata/token_store.h"

#include "configdata/token_data_set.h"

namespace ZURARADir {
namespace {

constexpr RootRecord kRecord(kTokenRecord);

/// Properties alone are found, but not listed.
constexpr RootRecord kListedRecord(kTokenContent);

}  // namespace

void CRVXmlTokenStore::EnumObjectsImpl(DataSetList& dataSets) {
    if (recordType_ == TYPE_RV_OBJECT_TOKEN) {
        Enumerate<CRVXmlTokenDataSet>(kListedRecord, dataSets);
    } else {
        Enumerate<CRVXmlTokenPubKeyDataSet>(kListedRecord, dataSets);
    }
}

const RecordLayout& CRVXmlTokenStore::LayoutOf(TYPE_RV_OBJECT type) const {
    Require(type == recordType_, ARC_E_INVALID_ARG);
    return kRecord;
}

}  // namespace ZURARADir
