#include <qorrvarc/qorrvarc.h>

#include <iostream>
#include <map>
#include <memory>

#include "example.h"  // Check, and an ExampleScope with the manager and a temporary folder

using namespace ZURARADir;
using std::filesystem::path;

/// Where a user keeps a kind of store. A real program leaves the path empty, for the default file.
struct Home {
    TYPE_RV_ARCHIVE type;
    const char* file;
};

const std::map<TYPE_RV_STORE, Home> kHomes = {
    {TYPE_RV_STORE_CONFIG, {TYPE_RV_ARCHIVE_CONFIG_USER, "settings.xml"}},
    {TYPE_RV_STORE_CAPICERT, {TYPE_RV_ARCHIVE_CAPICERT_USER, "certificates.xml"}},
};

CRVArcArchiveWrapper Open(IRVArcManagement* manager, TYPE_RV_ARCHIVE type, const path& file,
                          std::uint32_t access) {
    CRVArcArchiveWrapper archive(manager);
    const auto disposition = access == ARC_ACCESS_READ ? ARC_OPEN_EXISTING : ARC_OPEN_ALWAYS;
    Check(archive.OpenArchive(type, access, disposition, file.wstring(), L"", L""));
    return archive;
}

std::unique_ptr<CRVStore> DefaultStore(CRVArchive* archive, std::uint32_t disposition) {
    CRVStore* store = nullptr;
    Check(archive->GetDefaultStore(store, ARC_ACCESS_READ, disposition));
    return std::unique_ptr<CRVStore>(store);
}

/// Gives the user something to lose.
void Keep(IRVArcManagement* manager, const path& folder, const Home& home,
          CRvArcExportBase* dataSet, const std::wstring& name) {
    const CRVDataRecord record(dataSet);
    Check(dataSet->SetPrimaryKey(name));
    auto archive = Open(manager, home.type, folder / home.file, ARC_ACCESS_READ_WRITE);
    const auto store = DefaultStore(archive, ARC_OPEN_ALWAYS);
    Check(store->SetObject(record));
    Check(archive->SetStore(*store));
    Check(archive.SaveArchive());
}

void BackUp(IRVArcManagement* manager, const path& folder, const path& file) {
    auto backup = Open(manager, TYPE_RV_ARCHIVE_BACKUP_USER, file, ARC_ACCESS_READ_WRITE);
    for (const auto& [kind, home] : kHomes) {
        // A store is a copy that knows its kind and its account, so the backup knows where it goes.
        const auto archive = Open(manager, home.type, folder / home.file, ARC_ACCESS_READ);
        Check(backup->SetStore(*DefaultStore(archive, ARC_OPEN_EXISTING)));
    }
    Check(backup.SaveArchive());
}

void Restore(IRVArcManagement* manager, const path& file, const path& folder) {
    const auto backup = Open(manager, TYPE_RV_ARCHIVE_BACKUP_USER, file, ARC_ACCESS_READ);
    CRVArcStoreIterator stores(backup);
    Check(stores.GetAllStores());
    for (std::size_t i = 0; i < stores->size(); ++i) {
        const Home& home = kHomes.at(stores->at(i)->GetStoreType());
        auto archive = Open(manager, home.type, folder / home.file, ARC_ACCESS_READ_WRITE);
        Check(archive->SetStore(*stores->at(i)));
        Check(archive.SaveArchive());
    }
}

void PrintFirstRecords(IRVArcManagement* manager, const path& folder) {
    for (const auto& [kind, home] : kHomes) {
        const auto archive = Open(manager, home.type, folder / home.file, ARC_ACCESS_READ);
        const auto store = DefaultStore(archive, ARC_OPEN_EXISTING);
        CRVArcDataSetIterator records(store.get());
        Check(records.GetAllObjects());
        std::wstring name;
        Check(
            static_cast<CRvArcExportBase*>(records->at(0)->GetDataPointer())->GetPrimaryKey(name));
        std::wcout << home.file << L" has " << name << L" again\n";
    }
}

int main() {
    const ExampleScope scope;
    const path user = scope.folder / "user";
    const path backup = scope.folder / "backup.xml";
    Keep(scope.manager, user, kHomes.at(TYPE_RV_STORE_CONFIG), new CRvArcConfigDataSet, L"Console");
    Keep(scope.manager, user, kHomes.at(TYPE_RV_STORE_CAPICERT), new CRvArcCapiCertDataSet, L"MY");

    BackUp(scope.manager, user, backup);
    std::filesystem::remove_all(user);
    Restore(scope.manager, backup, user);
    PrintFirstRecords(scope.manager, user);
}
