#pragma once

#include "core/keyed_children.h"
#include "core/xml_archive.h"

namespace ZURARADir {

/// An archive of one user or one machine. Its stores are all of one kind, each in a MachineSID
/// element that its machine SID identifies.
class CRVXmlSingleAccountArchive : public CRVXmlArchive {
protected:
    explicit CRVXmlSingleAccountArchive(const ArchiveDescription& description);

private:
    std::wstring GetDefaultPath() const override;
    ARC_RESULT GetStoreImpl(StorePtr& store, const StoreRequest& request) override;
    ARC_RESULT LookupStoreImpl(const CRVStore2& store) override;
    ARC_RESULT WriteStoreImpl(const CRVStore2& store) override;
    ARC_RESULT RemoveStoreImpl(const CRVStore2& store) override;
    ARC_RESULT EnumStoresImpl(StoreList& stores) override;

    QORRvSingleAccountArchiveType GetRootElement() const;
    KeyedChildren<BaseMachineDataType> Machines() const;

    /// A store of the machine's scope has the machine for its user.
    Identity Scoped(Identity account) const;

    StorePtr CreateStoreFromElement(const BaseMachineDataType& element) const;
    StorePtr CreateNewStore(const StoreRequest& request) const;
};

}  // namespace ZURARADir
