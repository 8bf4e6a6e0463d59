#include <qorrvarc/qorrvarc.h>

using namespace ZURARADir;

/// Keeps a reference on the manager, an archive in a static holder, and one that it never closes.
extern "C" bool LeaveThingsOpen() {
    IRVArcManagement* const manager = ArcCreateInstance(TYPE_ARCACCESS_XML);
    static CRVArcArchiveWrapper held(manager);
    CRVArchive* forgotten = nullptr;
    return held.OpenArchive(TYPE_RV_ARCHIVE_CONFIG_USER, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS,
                            L"held.xml", L"", L"") == ARC_S_OK &&
           manager->OpenArchive(forgotten, TYPE_RV_ARCHIVE_CONFIG_USER, ARC_ACCESS_READ_WRITE,
                                ARC_OPEN_ALWAYS, L"forgotten.xml", L"", L"") == ARC_S_OK;
}
