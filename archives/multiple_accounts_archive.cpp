#include "archives/multiple_accounts_archive.h"

#include <algorithm>
#include <array>

namespace ZURARADir {
namespace {

using StoreElements = xmlbind::ElementMember<BaseMachineDataType>;

struct AccountStore {
    TYPE_RV_STORE type;
    std::string_view element;
};

/// In the order in which they are listed.
constexpr AccountStore kAccountStores[] = {
    {TYPE_RV_STORE_TSSPS, StoresType::kQORTSSPsArchive},
    {TYPE_RV_STORE_TPMCP, StoresType::kQORTPMCryptoProvider},
    {TYPE_RV_STORE_TPMCP_STRONG, StoresType::kQORTPMStrongCryptoProvider},
    {TYPE_RV_STORE_TPMCK, StoresType::kQORTPMCryptokiToken},
    {TYPE_RV_STORE_CAPICERT, StoresType::kQORCertificatesStorage},
    {TYPE_RV_STORE_CONFIG, StoresType::kQORUserConfiguration},
    {TYPE_RV_STORE_FEATURE, StoresType::kQORTPMFeatureArchive},
};

/// Raises ARC_E_INVALID_ARG for a kind that an account does not have.
std::string_view ElementNameOf(TYPE_RV_STORE type) {
    const auto* found = std::ranges::find(kAccountStores, type, &AccountStore::type);
    Require(found != std::end(kAccountStores), ARC_E_INVALID_ARG);
    return found->element;
}

KeyedChildren<MultipleAccountsUserSIDType> UsersOf(const MultipleAccountsMachineSIDType& machine) {
    return {machine.UserSIDMember(), BaseUserDataType::kId};
}

}  // namespace

Identity CRVXmlMultipleAccountsArchive::Account::RecordedIdentity() const {
    return {machine.GetId(), TextOr(machine.NameMember(), L""), user.GetId(),
            TextOr(user.NameMember(), L"")};
}

CRVXmlMultipleAccountsArchive::CRVXmlMultipleAccountsArchive(const ArchiveDescription& description)
    : CRVXmlArchive(description) {
    InitControlData();
}

ARC_RESULT CRVXmlMultipleAccountsArchive::GetStoreImpl(StorePtr& store,
                                                       const StoreRequest& request) {
    request.RequireOpenOrCreateAlways();
    const auto [type, disposition, machineSid, userSid] = WithOwnSids(request);
    const Account account = FindAccount(machineSid, userSid);
    if (!LookupAccountStore(type, account)) {
        if (disposition == ARC_OPEN_EXISTING) {
            return ARC_E_NOT_FOUND;
        }
        store = MakeStampedStore(type, Identity::Of(machineSid, userSid));
    } else if (disposition == ARC_CREATE_ALWAYS) {
        store = MakeStampedStore(type, account.RecordedIdentity());
        Check(RemoveStoreImpl(*store));
    } else {
        store = CopyAccountStore(type, account);
    }
    return ARC_S_OK;
}

ARC_RESULT CRVXmlMultipleAccountsArchive::LookupStoreImpl(const CRVStore2& store) {
    const Identity& owner = store.GetIdentity();
    Require(!owner.machineSid.empty() && !owner.userSid.empty(), ARC_E_INVALID_ARG);
    return FoundIf(static_cast<bool>(LookupAccountStore(store.GetStoreType(), AccountOf(store))));
}

ARC_RESULT CRVXmlMultipleAccountsArchive::WriteStoreImpl(const CRVStore2& store) {
    const std::string_view name = ElementNameOf(store.GetStoreType());
    const BaseMachineDataType content(RootOf(store).RequireNode().Clone());
    content.SetVersion(store.GetVersion());
    PutAccountStore(store, name, content);
    return ARC_S_OK;
}

ARC_RESULT CRVXmlMultipleAccountsArchive::RemoveStoreImpl(const CRVStore2& store) {
    Check(LookupStoreImpl(store));
    StoreElements(AccountOf(store).stores, ElementNameOf(store.GetStoreType())).Remove();
    return ARC_S_OK;
}

ARC_RESULT CRVXmlMultipleAccountsArchive::EnumStoresImpl(StoreList& stores) {
    std::array<TYPE_RV_STORE, std::size(kAccountStores)> types;
    std::ranges::transform(kAccountStores, types.begin(), &AccountStore::type);
    AppendAccountStores(stores, types);
    return ARC_S_OK;
}

QORRvMultipleAccountsArchiveType CRVXmlMultipleAccountsArchive::GetRootElement() const {
    return DocumentElement().As<QORRvMultipleAccountsArchiveType>();
}

KeyedChildren<MultipleAccountsMachineSIDType> CRVXmlMultipleAccountsArchive::Machines() const {
    return {GetRootElement().MachineSIDMember(), BaseMachineDataType::kId};
}

CRVXmlMultipleAccountsArchive::Account CRVXmlMultipleAccountsArchive::FindAccount(
    const std::wstring& machineSid, const std::wstring& userSid) const {
    Account account;
    account.machine = Machines().Last(machineSid);
    if (account.machine) {
        account.user = UsersOf(account.machine).Last(userSid);
    }
    if (account.user) {
        account.stores = account.user.GetStores();
    }
    return account;
}

CRVXmlMultipleAccountsArchive::Account CRVXmlMultipleAccountsArchive::AccountOf(
    const CRVStore2& store) const {
    return FindAccount(store.GetMachineSid(), store.GetUserSid());
}

CRVXmlArchive::StoreRequest CRVXmlMultipleAccountsArchive::WithOwnSids(StoreRequest request) const {
    if (request.machineSid.empty()) {
        request.machineSid = identity_.machineSid;
    }
    if (request.userSid.empty()) {
        request.userSid = identity_.userSid;
    }
    return request;
}

void CRVXmlMultipleAccountsArchive::PutAccountStore(const CRVStore2& store, std::string_view name,
                                                    const XmlNodeHolder& content) {
    const Identity& owner = store.GetIdentity();
    const Account existing = AccountOf(store);

    // What is new is filled outside the document, until nothing can be refused any more.
    MultipleAccountsMachineSIDType machine = existing.machine;
    if (!machine) {
        machine = GetRootElement().MachineSIDMember().New();
        SetMachineElementProperties(machine, owner.machineSid);
        machine.SetId(owner.machineSid);
        machine.AppendName().SetValue(owner.machineName);
    }
    MultipleAccountsUserSIDType user = existing.user;
    if (!user) {
        user = UsersOf(machine).New(owner.userSid);
        user.AppendName().SetValue(owner.userName);
    }
    CheckVersion(store.GetVersion());

    CopyNodeContent(content, StoreElements(user.GetOrAppendStores(), name).GetOrAppend());
    if (!existing.user) {
        UsersOf(machine).Append(user);
    }
    if (!existing.machine) {
        Machines().Append(machine);
    }
}

void CRVXmlMultipleAccountsArchive::AppendAccountStores(
    StoreList& stores, std::span<const TYPE_RV_STORE> types) const {
    for (const auto& machine : GetRootElement().MachineSIDMember()) {
        for (const auto& user : machine.UserSIDMember()) {
            const Account account = FindAccount(machine.GetId(), user.GetId());
            for (const TYPE_RV_STORE type : types) {
                if (LookupAccountStore(type, account)) {
                    stores.push_back(CopyAccountStore(type, account));
                }
            }
        }
    }
}

BaseMachineDataType CRVXmlMultipleAccountsArchive::LookupAccountStore(
    TYPE_RV_STORE type, const Account& account) const {
    // The kind is judged only once the account is known to have stores.
    return account.stores ? StoreElements(account.stores, ElementNameOf(type)).Get()
                          : BaseMachineDataType();
}

StorePtr CRVXmlMultipleAccountsArchive::CopyAccountStore(TYPE_RV_STORE type,
                                                         const Account& account) const {
    const BaseMachineDataType element = LookupAccountStore(type, account);
    return MakeStore(element, type, account.RecordedIdentity(),
                     element.VersionMember().GetOr(version_));
}

}  // namespace ZURARADir
