#include <qorrvarc/qorrvarc.h>

#include <iostream>
#include <memory>

#ifdef _WIN32
#include <objbase.h>
#endif

using namespace ZURARADir;

bool SaveSetting(IRVArcManagement* manager) {
    CRVArcArchiveWrapper archive(manager);
    CRVStore* copy = nullptr;
    if (archive.OpenArchive(TYPE_RV_ARCHIVE_CONFIG_USER, ARC_ACCESS_READ_WRITE, ARC_CREATE_NEW,
                            L"settings.xml", L"", L"") != ARC_S_OK ||
        archive->GetDefaultStore(copy, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS) != ARC_S_OK) {
        return false;
    }
    const std::unique_ptr<CRVStore> store(copy);
    auto* settings = new CRvArcConfigDataSet;
    const CRVDataRecord record(settings);
    return settings->SetName(L"Customer") == ARC_S_OK &&
           settings->SetValueDWORD(L"Window", L"Width", 800) == ARC_S_OK &&
           store->SetObject(record) == ARC_S_OK && archive->SetStore(*store) == ARC_S_OK &&
           archive.SaveArchive() == ARC_S_OK;
}

int main() {
#ifdef _WIN32
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
#endif
    const bool saved = SaveSetting(ArcCreateInstance(TYPE_ARCACCESS_XML));
    ArcReleaseInstance();
    try {
        CRVStore().GetStoreType();
    } catch (CRVArcError* error) {
        std::cout << "caught " << error->GetErrorCode() << '\n';
        delete error;
    }
    return saved ? 0 : 1;
}
