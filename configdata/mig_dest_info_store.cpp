#include "configdata/mig_dest_info_store.h"

namespace ZURARADir {
namespace {

constexpr SoleRecord kRecord(MigDestInfoMachineSIDType::kDestPublicKey);

}  // namespace

CRVXmlMigDestInfoStore::CRVXmlMigDestInfoStore(const XmlNodeHolder& element)
    : XmlStoreOf(element, TYPE_RV_STORE_MIGDESTINFO, Element::Machine, kRecord) {}

void CRVXmlMigDestInfoStore::EnumObjectsImpl(DataSetList& dataSets) {
    // A record whose key has been removed is still found, but not listed.
    const DestPublicKeyType key =
        GetRootElement().As<MigDestInfoMachineSIDType>().GetDestPublicKey();
    if (key && key.HasBinaryData()) {
        XmlStoreOf::EnumObjectsImpl(dataSets);
    }
}

}  // namespace ZURARADir
