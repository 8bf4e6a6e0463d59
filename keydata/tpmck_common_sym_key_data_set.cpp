#include "keydata/tpmck_common_sym_key_data_set.h"

#include "core/fields.h"
#include "keydata/encryption_key.h"

namespace ZURARADir {

ARC_RESULT CRVXmlTpmckCommonSymKeyDataSet::SetKeyId(const std::wstring& id) {
    return SetText(Root().KeyIdMember(), id);
}

ARC_RESULT CRVXmlTpmckCommonSymKeyDataSet::GetKeyId(std::wstring& id) const {
    return GetText(Root().KeyIdMember(), id);
}

ARC_RESULT CRVXmlTpmckCommonSymKeyDataSet::SetEncryptionProperties(
    std::uint32_t keyEncSchema, std::uint32_t commonKey, const std::wstring& keyUuid,
    const std::wstring& keyType, const std::wstring& iv, const std::uint8_t* key,
    std::uint32_t keyLength) {
    return Guarded([&] {
        EncryptionKeyInput(keyEncSchema, commonKey, keyUuid, keyType, iv, key, keyLength)
            .StoreIn(Root());
    });
}

ARC_RESULT CRVXmlTpmckCommonSymKeyDataSet::GetEncryptionProperties(
    std::uint32_t& keyEncSchema, std::uint32_t& commonKey, std::wstring& keyUuid,
    std::wstring& keyType, std::wstring& iv, std::uint8_t*& key, std::uint32_t& keyLength) const {
    const EncryptionKeyOutput output(keyEncSchema, commonKey, keyUuid, keyType, iv, key, keyLength);
    return Guarded([&] { output.ReadFrom(Root()); });
}

}  // namespace ZURARADir
