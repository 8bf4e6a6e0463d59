#include "core/store.h"

#include "core/errors.h"
#include "core/support.h"

namespace ZURARADir {

CRVStore2::CRVStore2(TYPE_RV_STORE type) : storeType_(type) {
    version_ = kFormatVersion;
}

void CRVStore2::CheckVersion(const std::wstring& version) {
    Require(Supports(version), ARC_E_INVALID_ARG);
    if (CompareVersions(GetVersion(), version, true) > 0) {
        SetVersion(version);
    }
}

}  // namespace ZURARADir
