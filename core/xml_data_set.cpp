#include "core/xml_data_set.h"

namespace ZURARADir {

void CRVXmlDataSet::FillIdentityFromOwner(const CRVObject2& owner) {
    if (identity_.userSid.empty() && identity_.machineSid.empty()) {
        identity_.userSid = owner.GetUserSid();
        identity_.machineSid = owner.GetMachineSid();
        version_ = owner.GetVersion();
    }
}

bool WantsFill(TYPE_RV_FILLMODE mode) {
    Require(mode == TYPE_RV_FILLMODE_NONE || mode == TYPE_RV_FILLMODE_FROM_ARCHIVE,
            ARC_E_INVALID_ARG);
    return mode == TYPE_RV_FILLMODE_FROM_ARCHIVE;
}

}  // namespace ZURARADir
