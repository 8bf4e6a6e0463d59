#include "core/control_data_set.h"
#include "core/xml_archive.h"

namespace ZURARADir {
namespace {

const CRVStore2& RequireStore(const CRVStore2* store) {
    Require(store != nullptr, ARC_E_FAILED);
    return *store;
}

void RequireSuccess(ARC_RESULT result) {
    Require(result == ARC_S_OK, ARC_E_FAILED);
}

}  // namespace

void CRVXmlArchive::StoreRequest::RequireOpenOrCreateAlways() const {
    if (disposition != ARC_CREATE_ALWAYS) {
        RequireOpen();
    }
}

void CRVXmlArchive::StoreRequest::RequireOpen() const {
    Require(disposition == ARC_OPEN_EXISTING || disposition == ARC_OPEN_ALWAYS, ARC_E_INVALID_ARG);
}

/// The boundary of the store operations, which work on a document that is up to date.
template <class Operation>
ARC_RESULT CRVXmlArchive::Synced(const Operation& operation) {
    return Guarded([&] {
        SyncDocument();
        return operation();
    });
}

ARC_RESULT CRVXmlArchive::AddStore(const CRVStore2* store) {
    return Synced([&] {
        const ARC_RESULT found = LookupStoreImpl(RequireStore(store));
        Require(found != ARC_S_OK, ARC_E_ALREADY_EXISTS);
        return found == ARC_E_NOT_FOUND ? WriteStoreImpl(*store) : found;
    });
}

ARC_RESULT CRVXmlArchive::RemoveStore(const CRVStore2* store) {
    return Synced([&] { return RemoveStoreImpl(RequireStore(store)); });
}

ARC_RESULT CRVXmlArchive::LookupStore(const CRVStore2* store) {
    return Synced([&] { return LookupStoreImpl(RequireStore(store)); });
}

ARC_RESULT CRVXmlArchive::SetStore(const CRVStore2* store) {
    return Synced([&] { return WriteStoreImpl(RequireStore(store)); });
}

ARC_RESULT CRVXmlArchive::GetAllStores(StoreList& stores) {
    stores.clear();
    return Synced([&] {
        StoreList found;
        Check(EnumStoresImpl(found));
        stores = std::move(found);
    });
}

ARC_RESULT CRVXmlArchive::GetStore(StorePtr& store, TYPE_RV_STORE type, std::uint32_t,
                                   std::uint32_t creationDisposition,
                                   const std::wstring& machineSid, const std::wstring& userSid) {
    return Synced([&] {
        return GetStoreImpl(store, {type, creationDisposition, machineSid, userSid});
    });
}

ARC_RESULT CRVXmlArchive::GetDefaultStore(StorePtr& store, std::uint32_t,
                                          std::uint32_t creationDisposition) {
    return Synced([&] { return GetDefaultStoreImpl(store, creationDisposition); });
}

ARC_RESULT CRVXmlArchive::GetDefaultStoreImpl(StorePtr& store, std::uint32_t disposition) {
    if (description_.defaultStore == TYPE_RV_STORE{}) {
        return ARC_E_FAILED;
    }
    return GetStoreImpl(store, {description_.defaultStore, disposition});
}

ARC_RESULT CRVXmlArchive::LookupObject(IRVDataSet& dataSet, TYPE_RV_FILLMODE mode) {
    return Synced([&] {
        const auto& control = DataSetAs<CRVXmlControlDataSet>(dataSet);
        if (WantsFill(mode)) {
            CopyNodeContent(GetControlData(), control.GetControlElement());
        }
    });
}

ARC_RESULT CRVXmlArchive::Clear(std::uint32_t mode) {
    return Guarded(kElseFailed, [&] {
        StorePtr old;
        GetDefaultStoreImpl(old, ARC_OPEN_EXISTING);
        RemoveStores(mode, old.get());
        if (old) {
            StorePtr fresh;
            RequireSuccess(GetDefaultStoreImpl(fresh, ARC_OPEN_ALWAYS));
            fresh->SetMachineSid(old->GetMachineSid());
            fresh->SetUserSid(old->GetUserSid());
            RequireSuccess(WriteStoreImpl(*fresh));
        }
        RequireSuccess(Save());
    });
}

void CRVXmlArchive::RemoveStores(std::uint32_t mode, const CRVStore2* defaultStore) {
    Require(mode == ARC_CLEAR_DEFAULT_STORE || mode == ARC_CLEAR_ALL_STORES, ARC_E_INVALID_ARG);
    if (mode == ARC_CLEAR_ALL_STORES) {
        StoreList stores;
        RequireSuccess(EnumStoresImpl(stores));
        for (const StorePtr& store : stores) {
            RequireSuccess(RemoveStoreImpl(*store));
        }
    } else if (defaultStore) {
        RequireSuccess(RemoveStoreImpl(*defaultStore));
    }
}

void CRVXmlArchive::RequireOwnKind(TYPE_RV_STORE type) const {
    Require(type == description_.defaultStore, ARC_E_INVALID_ARG);
}

StorePtr CRVXmlArchive::MakeStore(const XmlNodeHolder& element, TYPE_RV_STORE type,
                                  Identity account, const std::wstring& version) {
    StorePtr store = CreateStore(element, type);
    store->SetIdentity(std::move(account));
    store->SetVersion(version);
    return store;
}

StorePtr CRVXmlArchive::MakeStampedStore(TYPE_RV_STORE type, Identity account) const {
    StorePtr store = MakeStore({}, type, std::move(account), version_);
    UpdateMachineProperties(RootOf(*store));
    return store;
}

BaseMachineDataType CRVXmlArchive::RootOf(const CRVStore2& store) {
    return dynamic_cast<const CRVXmlStore&>(store).GetRootElement();
}

void CRVXmlArchive::SetMachineElementProperties(const BaseMachineDataType& element,
                                                const std::wstring& sid) const {
    element.SetId(sid.empty() ? identity_.machineSid : sid);
    element.SetVersion(GetMaxVersion());
    UpdateMachineProperties(element);
}

void CRVXmlArchive::UpdateMachineProperties(const BaseMachineDataType& element) {
    const MPropertiesType properties = element.ReplaceMProperties();
    properties.SetModified(GetUTCTimeStamp());
    properties.SetFlags(0);
    properties.SetSRKVerify(L"");
}

}  // namespace ZURARADir
