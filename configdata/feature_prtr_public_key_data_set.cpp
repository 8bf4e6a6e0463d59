#include "configdata/feature_prtr_public_key_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlFeaturePRTRPublicKeyDataSet::SetPRTRPublicKey(const std::uint8_t* data,
                                                               std::uint32_t length) {
    return Stamped(SetModulus(Root().PRTRPublicKeyMember(), data, length));
}

ARC_RESULT CRVXmlFeaturePRTRPublicKeyDataSet::GetPRTRPublicKey(std::uint8_t*& data,
                                                               std::uint32_t& length) const {
    return GetModulus(Root().PRTRPublicKeyMember(), data, length, ARC_E_ELEMENT_MISSING);
}

ARC_RESULT CRVXmlFeaturePRTRPublicKeyDataSet::HasPRTRPublicKey() const {
    return HasField(Root().PRTRPublicKeyMember());
}

ARC_RESULT CRVXmlFeaturePRTRPublicKeyDataSet::RemovePRTRPublicKey() {
    return Stamped(RemoveField(Root().PRTRPublicKeyMember()));
}

}  // namespace ZURARADir
