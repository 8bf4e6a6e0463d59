#include "platform/win32/sec_tools.h"

namespace ZURARADir {

void CRvSecTools::Init() {
    initialised_ = false;
    descriptor_ = {};
    attributes_ = {sizeof attributes_, &descriptor_, TRUE};
}

SECURITY_ATTRIBUTES* CRvSecTools::GetSecurityAttributes() {
    if (!initialised_) {
        InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&descriptor_, TRUE, nullptr, FALSE);
        initialised_ = true;
    }
    return &attributes_;
}

}  // namespace ZURARADir
