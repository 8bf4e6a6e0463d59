#include "archives/unknown_archive.h"

namespace ZURARADir {

CRVXmlUnknownArchive::CRVXmlUnknownArchive(TYPE_RV_ARCHIVE type)
    : CRVXmlArchive(ArchiveDescription{TYPE_RV_ARCHIVE_UNKNOWN, {}}.For(type)) {
    registers_ = false;
}

ARC_RESULT CRVXmlUnknownArchive::Open(const std::wstring& path, std::uint32_t desiredAccess,
                                      std::uint32_t creationDisposition) {
    Require(desiredAccess == ARC_ACCESS_READ && creationDisposition == ARC_OPEN_EXISTING,
            ARC_E_INVALID_ARG);
    return CRVXmlArchive::Open(path, desiredAccess, creationDisposition);
}

TYPE_RV_ARCHIVE CRVXmlUnknownArchive::DetectArchiveType() const {
    if (!HasControlElement()) {
        return IsOwnerDataDocument() ? TYPE_RV_ARCHIVE_OWNER_DATA : TYPE_RV_ARCHIVE_UNKNOWN;
    }
    const SimpleUnsignedLongType id = GetControlElement().GetArchiveId();
    return id ? TYPE_RV_ARCHIVE{Low32(id.GetValue())} : TYPE_RV_ARCHIVE_UNKNOWN;
}

}  // namespace ZURARADir
