#include "keydata/tpmck_data_data_set.h"

#include "core/fields.h"
#include "keydata/encryption_key.h"
#include "keydata/pkcs11_attributes.h"

namespace ZURARADir {
namespace {

constexpr Pkcs11Attribute kAttributes[] = {
    {Cka::Private, TPMCkDataType::kPrivate},
    {Cka::Label, TPMCkDataType::kLabel},
    {Cka::Application, TPMCkDataType::kApplication},
    {Cka::ObjectId, TPMCkDataType::kObjectId},
    {Cka::Value, TPMCkDataType::kDataValue, {}, Pkcs11Attribute::Form::DigestedInLastingElement},
};

}  // namespace

ARC_RESULT CRVXmlTpmckDataDataSet::SetId(const std::wstring& id) {
    return SetText(Root().IdMember(), id);
}

ARC_RESULT CRVXmlTpmckDataDataSet::GetId(std::wstring& id) const {
    return GetText(Root().IdMember(), id);
}

ARC_RESULT CRVXmlTpmckDataDataSet::SetEncryptionProperties(
    std::uint32_t valueEncSchema, std::uint32_t keyEncSchema, std::uint32_t commonKey,
    const std::wstring& keyUuid, const std::wstring& keyType, const std::wstring& iv,
    const std::uint8_t* key, std::uint32_t keyLength) {
    return Guarded([&] {
        const EncryptionKeyInput input(keyEncSchema, commonKey, keyUuid, keyType, iv, key,
                                       keyLength);
        Root().GetOrAppendDataValue().SetEncSchema(valueEncSchema);
        input.StoreIn(Root());
    });
}

ARC_RESULT CRVXmlTpmckDataDataSet::GetEncryptionProperties(
    std::uint32_t& valueEncSchema, std::uint32_t& keyEncSchema, std::uint32_t& commonKey,
    std::wstring& keyUuid, std::wstring& keyType, std::wstring& iv, std::uint8_t*& key,
    std::uint32_t& keyLength) const {
    const EncryptionKeyOutput output(keyEncSchema, commonKey, keyUuid, keyType, iv, key, keyLength);
    valueEncSchema = 0;
    return Guarded([&] {
        const TPMCkDataValueType value = Required(Root().GetDataValue(), ARC_E_FAILED);
        valueEncSchema = Low32(Required(value.EncSchemaMember(), ARC_E_FAILED));
        output.ReadFrom(Root());
    });
}

ARC_RESULT CRVXmlTpmckDataDataSet::SetAttribute(std::uint32_t type, const std::uint8_t* data,
                                                std::uint32_t length) {
    return Pkcs11Attributes(Root(), kAttributes).Set(type, data, length);
}

ARC_RESULT CRVXmlTpmckDataDataSet::GetAttribute(std::uint32_t type, std::uint8_t*& data,
                                                std::uint32_t& length) const {
    return Pkcs11Attributes(Root(), kAttributes).Get(type, data, length);
}

ARC_RESULT CRVXmlTpmckDataDataSet::HasAttribute(std::uint32_t type) const {
    return Pkcs11Attributes(Root(), kAttributes).Has(type);
}

ARC_RESULT CRVXmlTpmckDataDataSet::RemoveAttribute(std::uint32_t type) {
    return Pkcs11Attributes(Root(), kAttributes).Remove(type);
}

void CRVXmlTpmckDataDataSet::SetVersion(const std::wstring& version) {
    SetText(Root().VersionMember(), version);
}

std::wstring CRVXmlTpmckDataDataSet::GetVersion() const {
    std::wstring version;
    GetText(Root().VersionMember(), version);
    return version;
}

}  // namespace ZURARADir
