#include "configdata/token_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlTokenDataSet::SetTokenEncKey(const std::uint8_t* data, std::uint32_t length,
                                              std::uint32_t encSchema) {
    return Guarded([&] {
        const DigestedValue value(data, length);
        const TokenEncKeyType key = Root().GetOrAppendTokenEncKey();
        key.SetEncSchema(encSchema);
        StoreBinaryData(value, key);
    });
}

ARC_RESULT CRVXmlTokenDataSet::GetTokenEncKey(std::uint8_t*& data, std::uint32_t& length,
                                              std::uint32_t& encSchema) const {
    const BlobOutput output(data, length);
    encSchema = 0;
    return Guarded([&] {
        const TokenEncKeyType key = Required(Root().GetTokenEncKey(), ARC_E_NOT_FOUND);
        encSchema = Low32(key.GetEncSchema());
        output.Give(ReadVerified(key));
    });
}

ARC_RESULT CRVXmlTokenDataSet::HasTokenEncKey() const {
    return HasField(Root().TokenEncKeyMember());
}

ARC_RESULT CRVXmlTokenDataSet::RemoveTokenEncKey() {
    return RemoveField(Root().TokenEncKeyMember());
}

}  // namespace ZURARADir
