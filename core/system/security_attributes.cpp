#include "core/system/security_attributes.h"

#include <sddl.h>

#include "core/system/sids.h"

namespace ZURARADir {

bool InitNullDaclSecurityAttributes(SECURITY_DESCRIPTOR& descriptor,
                                    SECURITY_ATTRIBUTES& attributes) {
    descriptor = {};
    attributes = {sizeof attributes, &descriptor, TRUE};
    return InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
           SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE);
}

bool CreateSddlSecurityAttributes(SECURITY_ATTRIBUTES& attributes, const std::wstring& sid,
                                  bool inheritHandle) {
    attributes = {sizeof attributes, nullptr, inheritHandle};
    if (!IsSidText(sid)) {
        SetLastError(ERROR_INVALID_SID);
        return false;
    }
    const std::wstring text = L"D:(D;CIOI;GA;;;BG)(A;CIOI;GA;;;SY)(A;CIOI;GA;;;" + sid + L")";
    return ConvertStringSecurityDescriptorToSecurityDescriptorW(
        text.c_str(), SDDL_REVISION_1, &attributes.lpSecurityDescriptor, nullptr);
}

}  // namespace ZURARADir
