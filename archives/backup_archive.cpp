#include "archives/backup_archive.h"

#include "core/key_data_paths.h"

namespace ZURARADir {
namespace {

constexpr TYPE_RV_STORE kLinkage = TYPE_RV_STORE_LINKAGELIST;
constexpr std::string_view kElement = "QORBackupRestoreData";

constexpr ArchiveDescription kCodes[] = {
    {TYPE_RV_ARCHIVE_BACKUP_SYSTEM, kElement, {}, Scope::System, 5, L"SHBackupSys.xml"},
    {TYPE_RV_ARCHIVE_BACKUP_USER, kElement, {}, Scope::User, 5, L"SHBackup.xml"},
    {TYPE_RV_ARCHIVE_BACKUP_RESTORE_TEMP, kElement, {}, Scope::User, 5, L"SHTempRestore.xml"},
};

}  // namespace

CRVXmlBackupArchive::CRVXmlBackupArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlMultipleAccountsArchive(ArchiveDescription::Find(kCodes, type)) {}

std::wstring CRVXmlBackupArchive::StandardFolder() const {
    const std::wstring separator(1, platform::kPathSeparator);
    const wchar_t* purpose =
        archiveType_ == TYPE_RV_ARCHIVE_BACKUP_RESTORE_TEMP ? L"RestoreData" : L"BackupData";
    const wchar_t* scope = description_.scope == Scope::System ? L"System" : L"Users";
    return GetAllUserKeyDataPath(
        separator + purpose + separator + GetCurrentMachineSid() + separator + scope + separator,
        SubPath::AfterProductFolder);
}

std::wstring CRVXmlBackupArchive::GetDefaultPath() const {
    const std::wstring userFolder =
        description_.scope == Scope::User ? GetCurrentUserSid() + platform::kPathSeparator : L"";
    return StandardFolder() + userFolder + description_.defaultFile;
}

void CRVXmlBackupArchive::ClassifyFileLocation() {
    const std::wstring folder = StandardFolder();
    const bool standard = CompareNoCase(path_.substr(0, folder.size()), folder) == 0;
    SetFlagsAndAttributes(standard ? platform::kFileAttributeSystem
                                   : platform::kFileAttributeNormal);
}

ARC_RESULT CRVXmlBackupArchive::GetStoreImpl(StorePtr& store, const StoreRequest& request) {
    if (request.type != kLinkage) {
        return CRVXmlMultipleAccountsArchive::GetStoreImpl(store, request);
    }
    request.RequireOpen();
    const StoreRequest own = WithOwnSids(request);
    const Account account = FindAccount(own.machineSid, own.userSid);
    if (FindLinkageStore(account)) {
        store = CopyAccountStore(kLinkage, account);
    } else {
        Require(request.disposition == ARC_OPEN_ALWAYS, ARC_E_NOT_FOUND);
        store = MakeStore({}, kLinkage, Identity::Of(own.machineSid, own.userSid), version_);
    }
    return ARC_S_OK;
}

ARC_RESULT CRVXmlBackupArchive::LookupStoreImpl(const CRVStore2& store) {
    if (store.GetStoreType() != kLinkage) {
        return CRVXmlMultipleAccountsArchive::LookupStoreImpl(store);
    }
    return FoundIf(static_cast<bool>(FindLinkageStore(AccountOf(store))));
}

ARC_RESULT CRVXmlBackupArchive::WriteStoreImpl(const CRVStore2& store) {
    if (store.GetStoreType() != kLinkage) {
        return CRVXmlMultipleAccountsArchive::WriteStoreImpl(store);
    }
    PutAccountStore(store, StoresType::kQORResourceLinkageData, RootOf(store));
    return ARC_S_OK;
}

ARC_RESULT CRVXmlBackupArchive::RemoveStoreImpl(const CRVStore2& store) {
    if (store.GetStoreType() != kLinkage) {
        return CRVXmlMultipleAccountsArchive::RemoveStoreImpl(store);
    }
    Check(LookupStoreImpl(store));
    AccountOf(store).stores.RemoveQORResourceLinkageData();
    return ARC_S_OK;
}

ARC_RESULT CRVXmlBackupArchive::EnumStoresImpl(StoreList& stores) {
    Check(CRVXmlMultipleAccountsArchive::EnumStoresImpl(stores));
    AppendAccountStores(stores, {&kLinkage, 1});
    return ARC_S_OK;
}

BaseMachineDataType CRVXmlBackupArchive::LookupAccountStore(TYPE_RV_STORE type,
                                                            const Account& account) const {
    return type == kLinkage ? FindLinkageStore(account).As<BaseMachineDataType>()
                            : CRVXmlMultipleAccountsArchive::LookupAccountStore(type, account);
}

StorePtr CRVXmlBackupArchive::CopyAccountStore(TYPE_RV_STORE type, const Account& account) const {
    return type == kLinkage ? MakeStore(FindLinkageStore(account), kLinkage,
                                        account.RecordedIdentity(), version_)
                            : CRVXmlMultipleAccountsArchive::CopyAccountStore(type, account);
}

RvResourceURIType CRVXmlBackupArchive::FindLinkageStore(const Account& account) {
    return account.stores ? account.stores.GetQORResourceLinkageData() : RvResourceURIType();
}

}  // namespace ZURARADir
