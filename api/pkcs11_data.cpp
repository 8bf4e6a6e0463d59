#include "qorrvarc/pkcs11_data.h"

#include "api/wrapping.h"
#include "keydata/tpmck_certificate_data_set.h"
#include "keydata/tpmck_common_sym_key_data_set.h"
#include "keydata/tpmck_data_data_set.h"
#include "keydata/tpmck_key_data_set.h"

namespace ZURARADir {

CRvArcTpmckKeyDataSet::CRvArcTpmckKeyDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_TPMCK_KEY);
}

CRvArcTpmckKeyDataSet::CRvArcTpmckKeyDataSet(IRVTpmckKeyDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVTpmckKeyDataSet* CRvArcTpmckKeyDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVTpmckKeyDataSet>(*this);
}

ARC_RESULT CRvArcTpmckKeyDataSet::SetId(const std::wstring& id) {
    return GetXmlDataSet()->SetId(id);
}

ARC_RESULT CRvArcTpmckKeyDataSet::GetId(std::wstring& id) const {
    return GetXmlDataSet()->GetId(id);
}

ARC_RESULT CRvArcTpmckKeyDataSet::SetTcpaKeyUUID(const std::wstring& uuid) {
    return GetXmlDataSet()->SetTcpaKeyUUID(uuid);
}

ARC_RESULT CRvArcTpmckKeyDataSet::GetTcpaKeyUUID(std::wstring& uuid) const {
    return GetXmlDataSet()->GetTcpaKeyUUID(uuid);
}

ARC_RESULT CRvArcTpmckKeyDataSet::SetKeyFlags(std::uint32_t flags) {
    return GetXmlDataSet()->SetKeyFlags(flags);
}

ARC_RESULT CRvArcTpmckKeyDataSet::GetKeyFlags(std::uint32_t& flags) const {
    return GetXmlDataSet()->GetKeyFlags(flags);
}

ARC_RESULT CRvArcTpmckKeyDataSet::SetAttribute(std::uint32_t type, std::uint32_t objectClass,
                                               const std::uint8_t* data, std::uint32_t length) {
    return GetXmlDataSet()->SetAttribute(type, objectClass, data, length);
}

ARC_RESULT CRvArcTpmckKeyDataSet::GetAttribute(std::uint32_t type, std::uint32_t objectClass,
                                               std::uint8_t*& data, std::uint32_t& length) const {
    return GetXmlDataSet()->GetAttribute(type, objectClass, data, length);
}

ARC_RESULT CRvArcTpmckKeyDataSet::HasAttribute(std::uint32_t type,
                                               std::uint32_t objectClass) const {
    return GetXmlDataSet()->HasAttribute(type, objectClass);
}

ARC_RESULT CRvArcTpmckKeyDataSet::RemoveAttribute(std::uint32_t type, std::uint32_t objectClass) {
    return GetXmlDataSet()->RemoveAttribute(type, objectClass);
}

ARC_RESULT CRvArcTpmckKeyDataSet::GetPrimaryKey(std::wstring& key) {
    return GetId(key);
}

ARC_RESULT CRvArcTpmckKeyDataSet::SetPrimaryKey(const std::wstring& key) {
    return SetId(key);
}

CRvArcTpmckCertificateDataSet::CRvArcTpmckCertificateDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_TPMCK_CERTIFICATE);
}

CRvArcTpmckCertificateDataSet::CRvArcTpmckCertificateDataSet(IRVTpmckCertificateDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVTpmckCertificateDataSet* CRvArcTpmckCertificateDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVTpmckCertificateDataSet>(*this);
}

ARC_RESULT CRvArcTpmckCertificateDataSet::SetId(const std::wstring& id) {
    return GetXmlDataSet()->SetId(id);
}

ARC_RESULT CRvArcTpmckCertificateDataSet::GetId(std::wstring& id) const {
    return GetXmlDataSet()->GetId(id);
}

ARC_RESULT CRvArcTpmckCertificateDataSet::SetAttribute(std::uint32_t type, const std::uint8_t* data,
                                                       std::uint32_t length) {
    return GetXmlDataSet()->SetAttribute(type, data, length);
}

ARC_RESULT CRvArcTpmckCertificateDataSet::GetAttribute(std::uint32_t type, std::uint8_t*& data,
                                                       std::uint32_t& length) const {
    return GetXmlDataSet()->GetAttribute(type, data, length);
}

ARC_RESULT CRvArcTpmckCertificateDataSet::HasAttribute(std::uint32_t type) const {
    return GetXmlDataSet()->HasAttribute(type);
}

ARC_RESULT CRvArcTpmckCertificateDataSet::RemoveAttribute(std::uint32_t type) {
    return GetXmlDataSet()->RemoveAttribute(type);
}

ARC_RESULT CRvArcTpmckCertificateDataSet::GetPrimaryKey(std::wstring& key) {
    return GetId(key);
}

ARC_RESULT CRvArcTpmckCertificateDataSet::SetPrimaryKey(const std::wstring& key) {
    return SetId(key);
}

CRvArcTpmckDataDataSet::CRvArcTpmckDataDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_TPMCK_DATA);
    SetVersion(object_->CRVObject2::GetVersion());
}

CRvArcTpmckDataDataSet::CRvArcTpmckDataDataSet(IRVTpmckDataDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVTpmckDataDataSet* CRvArcTpmckDataDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVTpmckDataDataSet>(*this);
}

ARC_RESULT CRvArcTpmckDataDataSet::SetId(const std::wstring& id) {
    return GetXmlDataSet()->SetId(id);
}

ARC_RESULT CRvArcTpmckDataDataSet::GetId(std::wstring& id) const {
    return GetXmlDataSet()->GetId(id);
}

ARC_RESULT CRvArcTpmckDataDataSet::SetEncryptionProperties(
    std::uint32_t valueEncSchema, std::uint32_t keyEncSchema, std::uint32_t commonKey,
    const std::wstring& keyUuid, const std::wstring& keyType, const std::wstring& iv,
    const std::uint8_t* key, std::uint32_t keyLength) {
    return GetXmlDataSet()->SetEncryptionProperties(valueEncSchema, keyEncSchema, commonKey,
                                                    keyUuid, keyType, iv, key, keyLength);
}

ARC_RESULT CRvArcTpmckDataDataSet::GetEncryptionProperties(
    std::uint32_t& valueEncSchema, std::uint32_t& keyEncSchema, std::uint32_t& commonKey,
    std::wstring& keyUuid, std::wstring& keyType, std::wstring& iv, std::uint8_t*& key,
    std::uint32_t& keyLength) const {
    return GetXmlDataSet()->GetEncryptionProperties(valueEncSchema, keyEncSchema, commonKey,
                                                    keyUuid, keyType, iv, key, keyLength);
}

ARC_RESULT CRvArcTpmckDataDataSet::SetAttribute(std::uint32_t type, const std::uint8_t* data,
                                                std::uint32_t length) {
    return GetXmlDataSet()->SetAttribute(type, data, length);
}

ARC_RESULT CRvArcTpmckDataDataSet::GetAttribute(std::uint32_t type, std::uint8_t*& data,
                                                std::uint32_t& length) const {
    return GetXmlDataSet()->GetAttribute(type, data, length);
}

ARC_RESULT CRvArcTpmckDataDataSet::HasAttribute(std::uint32_t type) const {
    return GetXmlDataSet()->HasAttribute(type);
}

ARC_RESULT CRvArcTpmckDataDataSet::RemoveAttribute(std::uint32_t type) {
    return GetXmlDataSet()->RemoveAttribute(type);
}

void CRvArcTpmckDataDataSet::SetVersion(const std::wstring& version) {
    Guarded([&] { GetXmlDataSet()->SetVersion(version); });
}

std::wstring CRvArcTpmckDataDataSet::GetVersion() const {
    return GetXmlDataSet()->GetVersion();
}

ARC_RESULT CRvArcTpmckDataDataSet::GetPrimaryKey(std::wstring& key) {
    return GetId(key);
}

ARC_RESULT CRvArcTpmckDataDataSet::SetPrimaryKey(const std::wstring& key) {
    return SetId(key);
}

CRvArcTpmckCommonSymKeyDataSet::CRvArcTpmckCommonSymKeyDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_TPMCK_COMMON_SYMKEY);
}

CRvArcTpmckCommonSymKeyDataSet::CRvArcTpmckCommonSymKeyDataSet(
    IRVTpmckCommonSymKeyDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVTpmckCommonSymKeyDataSet* CRvArcTpmckCommonSymKeyDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVTpmckCommonSymKeyDataSet>(*this);
}

ARC_RESULT CRvArcTpmckCommonSymKeyDataSet::SetKeyId(const std::wstring& id) {
    return GetXmlDataSet()->SetKeyId(id);
}

ARC_RESULT CRvArcTpmckCommonSymKeyDataSet::GetKeyId(std::wstring& id) const {
    return GetXmlDataSet()->GetKeyId(id);
}

ARC_RESULT CRvArcTpmckCommonSymKeyDataSet::SetEncryptionProperties(
    std::uint32_t keyEncSchema, std::uint32_t commonKey, const std::wstring& keyUuid,
    const std::wstring& keyType, const std::wstring& iv, const std::uint8_t* key,
    std::uint32_t keyLength) {
    return GetXmlDataSet()->SetEncryptionProperties(keyEncSchema, commonKey, keyUuid, keyType, iv,
                                                    key, keyLength);
}

ARC_RESULT CRvArcTpmckCommonSymKeyDataSet::GetEncryptionProperties(
    std::uint32_t& keyEncSchema, std::uint32_t& commonKey, std::wstring& keyUuid,
    std::wstring& keyType, std::wstring& iv, std::uint8_t*& key, std::uint32_t& keyLength) const {
    return GetXmlDataSet()->GetEncryptionProperties(keyEncSchema, commonKey, keyUuid, keyType, iv,
                                                    key, keyLength);
}

ARC_RESULT CRvArcTpmckCommonSymKeyDataSet::GetPrimaryKey(std::wstring& key) {
    return GetKeyId(key);
}

ARC_RESULT CRvArcTpmckCommonSymKeyDataSet::SetPrimaryKey(const std::wstring& key) {
    return SetKeyId(key);
}

}  // namespace ZURARADir
