#include "keydata/tpmcp_default_container_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlTpmcpDefaultContainerDataSet::SetName(const std::wstring& name) {
    return SetText(Root().NameMember(), name);
}

ARC_RESULT CRVXmlTpmcpDefaultContainerDataSet::GetName(std::wstring& name) const {
    return GetText(Root().NameMember(), name, ARC_E_ELEMENT_MISSING);
}

}  // namespace ZURARADir
