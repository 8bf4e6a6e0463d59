#pragma once

#include "archives/multiple_accounts_archive.h"

namespace ZURARADir {

/// The backup of a machine or of a user, or a user's data on its way back from one. Each account
/// may also have a linkage list.
class CRVXmlBackupArchive final : public CRVXmlMultipleAccountsArchive {
public:
    explicit CRVXmlBackupArchive(TYPE_RV_ARCHIVE type);

private:
    std::wstring GetDefaultPath() const override;
    void ClassifyFileLocation() override;
    ARC_RESULT GetStoreImpl(StorePtr& store, const StoreRequest& request) override;
    ARC_RESULT LookupStoreImpl(const CRVStore2& store) override;
    ARC_RESULT WriteStoreImpl(const CRVStore2& store) override;
    ARC_RESULT RemoveStoreImpl(const CRVStore2& store) override;
    ARC_RESULT EnumStoresImpl(StoreList& stores) override;
    BaseMachineDataType LookupAccountStore(TYPE_RV_STORE type,
                                           const Account& account) const override;
    StorePtr CopyAccountStore(TYPE_RV_STORE type, const Account& account) const override;

    /// The folder of this kind of backup on this machine, above those of the single users.
    std::wstring StandardFolder() const;
    static RvResourceURIType FindLinkageStore(const Account& account);
};

}  // namespace ZURARADir
