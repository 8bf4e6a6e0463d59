#include "archives/migration_archive.h"

namespace ZURARADir {
namespace {

constexpr TYPE_RV_STORE kDestination = TYPE_RV_STORE_MIGDESTINFO;
constexpr ArchiveDescription kCode = {TYPE_RV_ARCHIVE_MIGRATION, "QORMigrationData", kDestination,
                                      Scope::User, 5};

}  // namespace

CRVXmlMigrationArchive::CRVXmlMigrationArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlMultipleAccountsArchive(kCode.For(type)) {}

ARC_RESULT CRVXmlMigrationArchive::GetStoreImpl(StorePtr& store, const StoreRequest& request) {
    if (request.type != kDestination) {
        return CRVXmlMultipleAccountsArchive::GetStoreImpl(store, request);
    }
    request.RequireOpen();
    if (const MigDestInfoType destination = GetRootElement().GetDestinationInfo()) {
        const MigDestInfoMachineSIDType element = destination.GetMachineSID();
        const Identity account = {element.IdMember().GetOr(identity_.machineSid),
                                  TextOr(element.NameMember(), identity_.machineName),
                                  request.userSid, GetAccountNameOfUserSid(request.userSid)};
        store = MakeStore(element, kDestination, account, element.VersionMember().GetOr(version_));
    } else if (request.disposition == ARC_OPEN_ALWAYS) {
        store = MakeStore({}, kDestination, Identity::Of(request.machineSid, request.userSid),
                          version_);
    }
    return FoundIf(store != nullptr);
}

ARC_RESULT CRVXmlMigrationArchive::LookupStoreImpl(const CRVStore2& store) {
    if (store.GetStoreType() != kDestination) {
        return CRVXmlMultipleAccountsArchive::LookupStoreImpl(store);
    }
    return FoundIf(GetRootElement().HasDestinationInfo());
}

ARC_RESULT CRVXmlMigrationArchive::WriteStoreImpl(const CRVStore2& store) {
    if (store.GetStoreType() != kDestination) {
        return CRVXmlMultipleAccountsArchive::WriteStoreImpl(store);
    }
    const BaseMachineDataType content(RootOf(store).RequireNode().Clone());
    content.SetVersion(store.GetVersion());
    content.SetId(store.GetMachineSid());
    content.GetOrAppendName().SetValue(store.GetMachineName());

    CheckVersion(store.GetVersion());
    CopyNodeContent(content, GetRootElement().GetOrAppendDestinationInfo().GetOrAppendMachineSID());
    return ARC_S_OK;
}

ARC_RESULT CRVXmlMigrationArchive::RemoveStoreImpl(const CRVStore2& store) {
    if (store.GetStoreType() != kDestination) {
        return CRVXmlMultipleAccountsArchive::RemoveStoreImpl(store);
    }
    Check(LookupStoreImpl(store));
    GetRootElement().RemoveDestinationInfo();
    return ARC_S_OK;
}

ARC_RESULT CRVXmlMigrationArchive::EnumStoresImpl(StoreList& stores) {
    Check(CRVXmlMultipleAccountsArchive::EnumStoresImpl(stores));
    if (StorePtr destination; GetDefaultStoreImpl(destination, ARC_OPEN_EXISTING) == ARC_S_OK) {
        stores.push_back(std::move(destination));
    }
    return ARC_S_OK;
}

}  // namespace ZURARADir
