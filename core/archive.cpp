#include "core/archive.h"

#include "core/errors.h"
#include "core/support.h"

namespace ZURARADir {

void CRVArchive2::SetUserSid(const std::wstring& sid) {
    if (CompareNoCase(sid, identity_.userSid) != 0) {
        ofCurrentUser_ = false;
    }
    CRVObject2::SetUserSid(sid);
}

void CRVArchive2::CheckFileVersion() {
    Require(Supports(GetVersion()), ARC_E_FAILED);
}

void CRVArchive2::CheckVersion(const std::wstring& version) {
    Require(Supports(version), ARC_E_INVALID_ARG);
    if (CompareVersions(GetVersion(), version, true) > 0) {
        SetVersion(version);
    }
}

}  // namespace ZURARADir
