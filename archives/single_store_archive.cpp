#include "archives/single_store_archive.h"

namespace ZURARADir {

ARC_RESULT CRVXmlSingleStoreArchive::GetStoreImpl(StorePtr& store, const StoreRequest& request) {
    RequireOwnKind(request.type);
    request.RequireOpen();
    if (request.disposition == ARC_OPEN_EXISTING && !CanOpenStore()) {
        return ARC_E_NOT_FOUND;
    }
    store = MakeStore(StoreElement(), request.type, identity_, version_);
    return ARC_S_OK;
}

ARC_RESULT CRVXmlSingleStoreArchive::LookupStoreImpl(const CRVStore2&) {
    return FoundIf(HasRecord());
}

ARC_RESULT CRVXmlSingleStoreArchive::WriteStoreImpl(const CRVStore2& store) {
    RequireOwnKind(store.GetStoreType());
    CheckVersion(store.GetVersion());
    WriteRecord(RootOf(store));
    return ARC_S_OK;
}

ARC_RESULT CRVXmlSingleStoreArchive::RemoveStoreImpl(const CRVStore2& store) {
    Check(LookupStoreImpl(store));
    RemoveChildren(DocumentElement(), record_);
    return ARC_S_OK;
}

ARC_RESULT CRVXmlSingleStoreArchive::EnumStoresImpl(StoreList& stores) {
    StorePtr store;
    const ARC_RESULT result = GetDefaultStoreImpl(store, ARC_OPEN_EXISTING);
    if (store) {
        stores.push_back(std::move(store));
    }
    return result;
}

void CRVXmlSingleStoreArchive::CopyChildren(const XmlNodeHolder& root, Names names) const {
    std::vector<xmlbind::NodePtr> copies;
    for (const std::string_view name : names) {
        if (const auto child = xmlbind::XmlDomOps::GetMemberElementAt(root, name, 0)) {
            copies.push_back(child->Clone());
        }
    }
    RemoveChildren(DocumentElement(), names);
    for (const xmlbind::NodePtr& copy : copies) {
        DocumentElement().RequireNode().Append(copy);
    }
}

}  // namespace ZURARADir
