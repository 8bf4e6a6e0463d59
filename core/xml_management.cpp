#include "core/xml_management.h"

#include "core/errors.h"
#include "core/locks.h"
#include "core/shared/shared_data.h"

namespace ZURARADir {

CRVXmlArcManagement::CRVXmlArcManagement() {
    Guarded([&] {
        Check(OpenManagementMutex());
        const CRvArcSyncMutexObj lock(ManagementMutex());
        sharedData_ = std::make_unique<CRvSharedData>();
    });
}

CRVXmlArcManagement::~CRVXmlArcManagement() {
    // They need the shared registry in order to leave it.
    DiscardOpenArchives();
}

ARC_RESULT CRVXmlArcManagement::ConnectSharedData(CRVArchive2* archive) {
    Require(archive != nullptr, ARC_E_FAILED);
    archive->SetSharedDataConnection(sharedData_.get(), ManagementMutex());
    return ARC_S_OK;
}

}  // namespace ZURARADir
