#include <qorrvarc/qorrvarc.h>

#include <iostream>
#include <memory>

#include "example.h"  // Check, and an ExampleScope with the manager and a temporary folder

using namespace ZURARADir;

const std::wstring kRootKey = L"{00000000-0000-0000-0000-000000000001}";
const std::wstring kSigningKey = L"{7D3F5A1C-92B4-4E06-8C17-3A6E0B9D54F2}";

void StoreKey(IRVArcManagement* manager, const std::wstring& path) {
    const std::uint8_t blob[] = {0x01, 0x01, 0x00, 0x00, 0x00, 0x10};
    auto* key = new CRvArcTssPsKeyDataSet;
    const CRVDataRecord record(key);
    Check(key->SetUUID(kSigningKey));
    Check(key->SetParentKeyInfo(kRootKey, L"SYSTEM"));
    Check(key->SetBinaryKeyData(sizeof blob, blob));  // Here the length comes first.

    CRVArcArchiveWrapper archive(manager);
    Check(archive.OpenArchive(TYPE_RV_ARCHIVE_TSSPS_USER, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS,
                              path, L"", L""));
    CRVStore* copy = nullptr;
    Check(archive->GetDefaultStore(copy, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS));
    const std::unique_ptr<CRVStore> store(copy);

    // Unlike SetObject, this never replaces a key that is already there.
    Check(store->AddObject(record));
    Check(archive->SetStore(*store));
    Check(archive.SaveArchive());
}

void FindKey(IRVArcManagement* manager, const std::wstring& path) {
    // The file says what kind of archive it is.
    CRVArcArchiveWrapper archive(manager);
    Check(archive.OpenArchive(TYPE_RV_ARCHIVE_UNKNOWN, ARC_ACCESS_READ, ARC_OPEN_EXISTING, path,
                              L"", L""));
    CRVStore* copy = nullptr;
    Check(archive->GetDefaultStore(copy, ARC_ACCESS_READ, ARC_OPEN_EXISTING));
    const std::unique_ptr<CRVStore> store(copy);

    auto* key = new CRvArcTssPsKeyDataSet;
    CRVDataRecord record(key);
    Check(key->SetUUID(kSigningKey));
    Check(store->LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE));

    std::uint32_t length = 0;
    std::uint8_t* bytes = nullptr;
    bool verified = false;
    Check(key->GetBinaryKeyData(length, bytes, verified));
    const std::unique_ptr<std::uint8_t[]> blob(bytes);

    // A damaged blob is handed out with ARC_S_OK too: only this flag tells.
    Check(verified ? ARC_S_OK : ARC_E_FAILED);
    std::wcout << L"Key " << kSigningKey << L": " << length << L" bytes, verified" << std::endl;
}

int main() {
    const ExampleScope scope;
    const std::wstring path = (scope.folder / "keys.xml").wstring();
    StoreKey(scope.manager, path);
    FindKey(scope.manager, path);
}
