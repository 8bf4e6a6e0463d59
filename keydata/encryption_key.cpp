#include "keydata/encryption_key.h"

#include "core/fields.h"

namespace ZURARADir {

EncryptionKeyInput::EncryptionKeyInput(std::uint32_t encSchema, std::uint32_t commonKey,
                                       const std::wstring& uuid, const std::wstring& type,
                                       const std::wstring& iv, const std::uint8_t* key,
                                       std::uint32_t length)
    : encSchema_(encSchema),
      commonKey_(commonKey),
      uuid_(uuid),
      type_(type),
      iv_(iv),
      key_(key, length) {
    Require(!uuid.empty() || type.empty() || iv.empty(), ARC_E_INVALID_ARG);
    RequireStorable(uuid, type, iv);
}

void EncryptionKeyInput::StoreIn(const TPMCkDataType& record) const {
    const TPMCkDataEncryptionKeyType element = record.GetOrAppendDataEncryptionKey();
    element.SetEncSchema(encSchema_);
    element.SetCommonKey(commonKey_);
    record.GetOrAppendEncryptionKeyUUID().SetValue(uuid_);
    element.GetOrAppendType().SetValue(type_);
    element.GetOrAppendIV().SetValue(iv_);
    StoreBinaryData(key_, element.GetOrAppendData());
}

EncryptionKeyOutput::EncryptionKeyOutput(std::uint32_t& encSchema, std::uint32_t& commonKey,
                                         std::wstring& uuid, std::wstring& type, std::wstring& iv,
                                         std::uint8_t*& key, std::uint32_t& length)
    : encSchema_(encSchema),
      commonKey_(commonKey),
      uuid_(uuid),
      type_(type),
      iv_(iv),
      key_(key, length) {
    encSchema = commonKey = 0;
    uuid = type = iv = std::wstring();
}

void EncryptionKeyOutput::ReadFrom(const TPMCkDataType& record) const {
    const auto element = Required(record.GetDataEncryptionKey(), ARC_E_FAILED);
    encSchema_ = Low32(Required(element.EncSchemaMember(), ARC_E_FAILED));
    commonKey_ = Low32(Required(element.CommonKeyMember(), ARC_E_FAILED));
    uuid_ = Required(record.GetEncryptionKeyUUID(), ARC_E_FAILED).GetValue();
    type_ = Required(element.GetType(), ARC_E_FAILED).GetValue();
    iv_ = Required(element.GetIV(), ARC_E_FAILED).GetValue();
    key_.Give(ReadVerified(Required(element.GetData(), ARC_E_FAILED), ARC_E_ELEMENT_MISSING));
}

}  // namespace ZURARADir
