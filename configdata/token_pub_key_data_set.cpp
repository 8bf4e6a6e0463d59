#include "configdata/token_pub_key_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlTokenPubKeyDataSet::SetTokenPubKey(const std::uint8_t* data,
                                                    std::uint32_t length) {
    return Guarded([&] {
        const DigestedValue value(data, length);
        StoreBinaryData(value, Root().ReplaceTokenPubKey().AppendTokenModulus());
    });
}

ARC_RESULT CRVXmlTokenPubKeyDataSet::GetTokenPubKey(std::uint8_t*& data,
                                                    std::uint32_t& length) const {
    const BlobOutput output(data, length);
    return Guarded([&] {
        Check(HasTokenPubKey());
        output.Give(ReadVerified(Root().GetTokenPubKey().GetTokenModulus()));
    });
}

ARC_RESULT CRVXmlTokenPubKeyDataSet::HasTokenPubKey() const {
    return FoundIf(Root().HasTokenPubKey() && Root().GetTokenPubKey().HasTokenModulus());
}

ARC_RESULT CRVXmlTokenPubKeyDataSet::RemoveTokenPubKey() {
    return RemoveField(Root().TokenPubKeyMember());
}

ARC_RESULT CRVXmlTokenPubKeyDataSet::SetTokenLabel(const std::wstring& label) {
    return SetText(Root().TokenLabelMember(), label);
}

ARC_RESULT CRVXmlTokenPubKeyDataSet::GetTokenLabel(std::wstring& label) const {
    return GetText(Root().TokenLabelMember(), label);
}

}  // namespace ZURARADir
