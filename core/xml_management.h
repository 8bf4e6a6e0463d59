#pragma once

#include "core/management.h"

namespace ZURARADir {

class CRvSharedData;

/// The manager of XML archives, with the process's link to the shared registry.
class CRVXmlArcManagement final : public CRVArcManagement2 {
public:
    /// Succeeds even where the management mutex or the shared registry cannot be had.
    CRVXmlArcManagement();
    ~CRVXmlArcManagement() override;

private:
    /// These two are defined in catalog/.
    TYPE_RV_ARCHIVE DetectArchiveType(const std::wstring& path) override;
    std::unique_ptr<CRVArchive2> CreateArchive(TYPE_RV_ARCHIVE type) override;

    ARC_RESULT ConnectSharedData(CRVArchive2* archive) override;

    std::unique_ptr<CRvSharedData> sharedData_;
};

}  // namespace ZURARADir
