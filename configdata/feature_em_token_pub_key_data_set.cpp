#include "configdata/feature_em_token_pub_key_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlFeatureEmTokenPubKeyDataSet::SetEmTokenPubKey(const std::uint8_t* data,
                                                               std::uint32_t length) {
    return Stamped(SetModulus(Root().TokenPubKeyMember(), data, length));
}

ARC_RESULT CRVXmlFeatureEmTokenPubKeyDataSet::GetEmTokenPubKey(std::uint8_t*& data,
                                                               std::uint32_t& length) const {
    return GetModulus(Root().TokenPubKeyMember(), data, length, ARC_E_UNEXPECTED);
}

ARC_RESULT CRVXmlFeatureEmTokenPubKeyDataSet::HasEmTokenPubKey() const {
    return HasField(Root().TokenPubKeyMember());
}

ARC_RESULT CRVXmlFeatureEmTokenPubKeyDataSet::RemoveEmTokenPubKey() {
    return Stamped(RemoveField(Root().TokenPubKeyMember()));
}

}  // namespace ZURARADir
