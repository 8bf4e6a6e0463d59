#include "archives/single_account_archive.h"

#include "core/key_data_paths.h"

namespace ZURARADir {

CRVXmlSingleAccountArchive::CRVXmlSingleAccountArchive(const ArchiveDescription& description)
    : CRVXmlArchive(description) {
    InitControlData();
}

std::wstring CRVXmlSingleAccountArchive::GetDefaultPath() const {
    if (!HasDefaultFilePath()) {
        return CRVXmlArchive::GetDefaultPath();
    }
    const std::wstring folder =
        description_.scope == Scope::User ? GetUserKeyDataPath() : GetSystemKeyDataPath();
    return folder + description_.defaultFile;
}

ARC_RESULT CRVXmlSingleAccountArchive::GetStoreImpl(StorePtr& store, const StoreRequest& request) {
    request.RequireOpenOrCreateAlways();
    RequireOwnKind(request.type);
    const std::wstring& machineSid =
        request.machineSid.empty() ? identity_.machineSid : request.machineSid;
    const BaseMachineDataType element = Machines().Last(machineSid);
    if (element && request.disposition != ARC_CREATE_ALWAYS) {
        store = CreateStoreFromElement(element);
    } else {
        Require(request.disposition != ARC_OPEN_EXISTING, ARC_E_NOT_FOUND);
        store = CreateNewStore(request);
        Machines().RemoveFirst(machineSid);
    }
    return ARC_S_OK;
}

ARC_RESULT CRVXmlSingleAccountArchive::LookupStoreImpl(const CRVStore2& store) {
    RequireOwnKind(store.GetStoreType());
    return FoundIf(Machines().Has(store.GetMachineSid()));
}

ARC_RESULT CRVXmlSingleAccountArchive::WriteStoreImpl(const CRVStore2& store) {
    RequireOwnKind(store.GetStoreType());
    const BaseMachineDataType element =
        GetRootElement().MachineSIDMember().NewCopyOf(RootOf(store));
    element.SetId(store.GetMachineSid());
    element.SetVersion(store.GetVersion());
    element.GetOrAppendName().SetValue(store.GetMachineName());

    CheckVersion(store.GetVersion());
    Machines().RemoveFirst(store.GetMachineSid());
    Machines().Append(element);
    return ARC_S_OK;
}

ARC_RESULT CRVXmlSingleAccountArchive::RemoveStoreImpl(const CRVStore2& store) {
    Check(LookupStoreImpl(store));
    Machines().RemoveFirst(store.GetMachineSid());
    return ARC_S_OK;
}

ARC_RESULT CRVXmlSingleAccountArchive::EnumStoresImpl(StoreList& stores) {
    for (const BaseMachineDataType& element : GetRootElement().MachineSIDMember()) {
        stores.push_back(CreateStoreFromElement(element));
    }
    return ARC_S_OK;
}

QORRvSingleAccountArchiveType CRVXmlSingleAccountArchive::GetRootElement() const {
    return DocumentElement().As<QORRvSingleAccountArchiveType>();
}

KeyedChildren<BaseMachineDataType> CRVXmlSingleAccountArchive::Machines() const {
    return {GetRootElement().MachineSIDMember(), BaseMachineDataType::kId};
}

Identity CRVXmlSingleAccountArchive::Scoped(Identity account) const {
    if (IsMachineArchiveType(archiveType_)) {
        account.userSid = account.machineSid;
        account.userName.clear();
    }
    return account;
}

StorePtr CRVXmlSingleAccountArchive::CreateStoreFromElement(
    const BaseMachineDataType& element) const {
    Identity account = identity_;
    account.machineSid = element.IdMember().GetOr(identity_.machineSid);
    account.machineName = TextOr(element.NameMember(), identity_.machineName);
    const std::wstring version =
        element.VersionMember().GetOr(version_.empty() ? GetMaxVersion() : version_);
    StorePtr store = MakeStore(element, description_.defaultStore, Scoped(account), version);

    // These now live in the store's identity, from where a write puts them back.
    const BaseMachineDataType root = RootOf(*store);
    root.RemoveId();
    root.RemoveName();
    root.RemoveVersion();
    return store;
}

StorePtr CRVXmlSingleAccountArchive::CreateNewStore(const StoreRequest& request) const {
    Identity account = identity_;
    if (!request.machineSid.empty()) {
        account.machineSid = request.machineSid;
        account.machineName = GetComputerNameOfMachineSid(request.machineSid);
    }
    if (!request.userSid.empty()) {
        account.userSid = request.userSid;
        account.userName = GetAccountNameOfUserSid(request.userSid);
    }
    return MakeStampedStore(description_.defaultStore, Scoped(account));
}

}  // namespace ZURARADir
