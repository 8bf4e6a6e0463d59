#pragma once

#include "archives/multiple_accounts_archive.h"

namespace ZURARADir {

/// Accounts on their way to another machine. That destination is the default store: there is at
/// most one, and no SID plays a part in finding it.
class CRVXmlMigrationArchive final : public CRVXmlMultipleAccountsArchive {
public:
    explicit CRVXmlMigrationArchive(TYPE_RV_ARCHIVE type);

private:
    ARC_RESULT GetStoreImpl(StorePtr& store, const StoreRequest& request) override;
    ARC_RESULT LookupStoreImpl(const CRVStore2& store) override;
    ARC_RESULT WriteStoreImpl(const CRVStore2& store) override;
    ARC_RESULT RemoveStoreImpl(const CRVStore2& store) override;
    ARC_RESULT EnumStoresImpl(StoreList& stores) override;
};

}  // namespace ZURARADir
