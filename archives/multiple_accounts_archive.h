#pragma once

#include <string_view>

#include "core/keyed_children.h"
#include "core/xml_archive.h"

namespace ZURARADir {

/// An archive of several users of several machines. Each user has at most one store of each kind,
/// in MachineSID / UserSID / Stores. A kind of archive adds the stores that it keeps besides.
class CRVXmlMultipleAccountsArchive : public CRVXmlArchive {
protected:
    /// The elements of one account. Those that the document lacks have no node.
    struct Account {
        /// The SIDs, with the names that the elements record for them.
        Identity RecordedIdentity() const;

        MultipleAccountsMachineSIDType machine;
        MultipleAccountsUserSIDType user;
        StoresType stores;
    };

    explicit CRVXmlMultipleAccountsArchive(const ArchiveDescription& description);

    ARC_RESULT GetStoreImpl(StorePtr& store, const StoreRequest& request) override;
    ARC_RESULT LookupStoreImpl(const CRVStore2& store) override;
    ARC_RESULT WriteStoreImpl(const CRVStore2& store) override;
    ARC_RESULT RemoveStoreImpl(const CRVStore2& store) override;
    ARC_RESULT EnumStoresImpl(StoreList& stores) override;

    QORRvMultipleAccountsArchiveType GetRootElement() const;
    Account FindAccount(const std::wstring& machineSid, const std::wstring& userSid) const;
    Account AccountOf(const CRVStore2& store) const;

    /// The request, with the archive's SIDs in place of empty ones.
    StoreRequest WithOwnSids(StoreRequest request) const;

    /// Gives the store's account an element of that name with this content. It makes the account if
    /// need be, and a failure changes nothing.
    void PutAccountStore(const CRVStore2& store, std::string_view name,
                         const XmlNodeHolder& content);

    /// Appends, account by account, the stores of these kinds that it has. An empty SID in the
    /// document is an account of its own here, not the archive's.
    void AppendAccountStores(StoreList& stores, std::span<const TYPE_RV_STORE> types) const;

    /// The element of an account's store, if it has one.
    virtual BaseMachineDataType LookupAccountStore(TYPE_RV_STORE type,
                                                   const Account& account) const;

    /// A copy of a store that the account has.
    virtual StorePtr CopyAccountStore(TYPE_RV_STORE type, const Account& account) const;

private:
    KeyedChildren<MultipleAccountsMachineSIDType> Machines() const;
};

}  // namespace ZURARADir
