#include "keydata/owner_data_store.h"

namespace ZURARADir {
namespace {

constexpr std::string_view kValue[] = {tpmOwnerDataType::kOwnerAuth};
constexpr RootRecord kRecord(kValue);

}  // namespace

CRVXmlOwnerDataStore::CRVXmlOwnerDataStore(const XmlNodeHolder& element)
    : XmlStoreOf(element, TYPE_RV_STORE_OWNERDATA, Element::Other, kRecord) {}

}  // namespace ZURARADir
