#include <qorrvarc/qorrvarc.h>

#include <fstream>
#include <iostream>
#include <memory>

#include "example.h"  // Check, and an ExampleScope with the manager and a temporary folder

using namespace ZURARADir;

void WriteSettings(IRVArcManagement* manager, const std::wstring& path) {
    // Other writers of this file wait from here until `archive` goes out of scope.
    CRVArcArchiveWrapper archive(manager);
    Check(archive.OpenArchive(TYPE_RV_ARCHIVE_CONFIG_USER, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS,
                              path, L"", L""));
    CRVStore* copy = nullptr;
    Check(archive->GetDefaultStore(copy, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS));
    const std::unique_ptr<CRVStore> store(copy);

    auto* settings = new CRvArcConfigDataSet;
    const CRVDataRecord record(settings);  // The record owns its data set.
    Check(settings->SetName(L"Console"));
    Check(settings->SetValueString(L"Window", L"Title", L"Keys & certificates"));
    Check(settings->SetValueDWORD(L"Window", L"Width", 800));

    // A change travels from the record to the store, to the archive, to the file.
    Check(store->SetObject(record));
    Check(archive->SetStore(*store));
    Check(archive.SaveArchive());
}

void PrintSettings(IRVArcManagement* manager, const std::wstring& path) {
    CRVArcArchiveWrapper archive(manager);
    Check(archive.OpenArchive(TYPE_RV_ARCHIVE_CONFIG_USER, ARC_ACCESS_READ, ARC_OPEN_EXISTING, path,
                              L"", L""));
    CRVStore* copy = nullptr;
    Check(archive->GetDefaultStore(copy, ARC_ACCESS_READ, ARC_OPEN_EXISTING));
    const std::unique_ptr<CRVStore> store(copy);

    auto* settings = new CRvArcConfigDataSet;
    CRVDataRecord record(settings);
    Check(settings->SetName(L"Console"));
    Check(store->LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE));

    std::wstring title;
    std::uint32_t width = 0;
    Check(settings->QueryValueString(L"Window", L"Title", title));
    Check(settings->QueryValueDWORD(L"Window", L"Width", width));
    std::wcout << L"Title: " << title << L"\nWidth: " << width << L"\n\n";
}

int main() {
    const ExampleScope scope;
    const auto file = scope.folder / "settings.xml";
    WriteSettings(scope.manager, file.wstring());
    PrintSettings(scope.manager, file.wstring());
    std::wcout << std::wifstream(file).rdbuf() << std::endl;
}
