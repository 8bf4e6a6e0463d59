#include "keydata/capi_cert_store.h"

namespace ZURARADir {
namespace {

constexpr KeyedRecords kRecords(CAPICertMachineSidType::kLogicalStorage,
                                CAPICertLogicalStorageType::kName);

}  // namespace

CRVXmlCapiCertStore::CRVXmlCapiCertStore(const XmlNodeHolder& element)
    : XmlStoreOf(element, TYPE_RV_STORE_CAPICERT, Element::Machine, kRecords) {}

}  // namespace ZURARADir
