#include "qorrvarc/key_data.h"

#include "api/wrapping.h"
#include "keydata/capi_cert_data_set.h"
#include "keydata/tpm_owner_data_data_set.h"
#include "keydata/tpmcp_container_data_set.h"
#include "keydata/tpmcp_default_container_data_set.h"
#include "keydata/tss_ps_key_data_set.h"

namespace ZURARADir {

CRvArcTssPsKeyDataSet::CRvArcTssPsKeyDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_TSSPS_KEY);
}

CRvArcTssPsKeyDataSet::CRvArcTssPsKeyDataSet(IRVTssPsKeyDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVTssPsKeyDataSet* CRvArcTssPsKeyDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVTssPsKeyDataSet>(*this);
}

ARC_RESULT CRvArcTssPsKeyDataSet::SetUUID(const std::wstring& uuid) {
    return GetXmlDataSet()->SetUUID(uuid);
}

ARC_RESULT CRvArcTssPsKeyDataSet::GetUUID(std::wstring& uuid) const {
    return GetXmlDataSet()->GetUUID(uuid);
}

ARC_RESULT CRvArcTssPsKeyDataSet::SetParentKeyInfo(const std::wstring& uuid,
                                                   const std::wstring& storageContext) {
    return GetXmlDataSet()->SetParentKeyInfo(uuid, storageContext);
}

ARC_RESULT CRvArcTssPsKeyDataSet::GetParentKeyInfo(std::wstring& uuid,
                                                   std::wstring& storageContext) const {
    return GetXmlDataSet()->GetParentKeyInfo(uuid, storageContext);
}

ARC_RESULT CRvArcTssPsKeyDataSet::SetBinaryKeyData(std::uint32_t length, const std::uint8_t* data) {
    return GetXmlDataSet()->SetBinaryKeyData(length, data);
}

ARC_RESULT CRvArcTssPsKeyDataSet::GetBinaryKeyData(std::uint32_t& length, std::uint8_t*& data,
                                                   bool& verified) const {
    return GetXmlDataSet()->GetBinaryKeyData(length, data, verified);
}

ARC_RESULT CRvArcTssPsKeyDataSet::GetKeyMigrationSecret(std::uint8_t*& data, std::uint32_t& length,
                                                        std::uint32_t& encSchema,
                                                        std::uint32_t& plainTextSize) const {
    return GetXmlDataSet()->GetKeyMigrationSecret(data, length, encSchema, plainTextSize);
}

ARC_RESULT CRvArcTssPsKeyDataSet::SetKeyMigrationSecret(const std::uint8_t* data,
                                                        std::uint32_t length,
                                                        std::uint32_t encSchema,
                                                        std::uint32_t plainTextSize) {
    return GetXmlDataSet()->SetKeyMigrationSecret(data, length, encSchema, plainTextSize);
}

ARC_RESULT CRvArcTssPsKeyDataSet::GetKeyBindData(std::uint32_t& length, std::uint8_t*& data) const {
    return GetXmlDataSet()->GetKeyBindData(length, data);
}

ARC_RESULT CRvArcTssPsKeyDataSet::SetKeyBindData(std::uint32_t length, const std::uint8_t* data) {
    return GetXmlDataSet()->SetKeyBindData(length, data);
}

ARC_RESULT CRvArcTssPsKeyDataSet::GetModificationTime(std::wstring& time) {
    return GetXmlDataSet()->GetModificationTime(time);
}

ARC_RESULT CRvArcTssPsKeyDataSet::GetPrimaryKey(std::wstring& key) {
    return GetUUID(key);
}

ARC_RESULT CRvArcTssPsKeyDataSet::SetPrimaryKey(const std::wstring& key) {
    return SetUUID(key);
}

CRvArcTpmcpContainerDataSet::CRvArcTpmcpContainerDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_TPMCP_CONTAINER);
}

CRvArcTpmcpContainerDataSet::CRvArcTpmcpContainerDataSet(IRVTpmcpContainerDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVTpmcpContainerDataSet* CRvArcTpmcpContainerDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVTpmcpContainerDataSet>(*this);
}

ARC_RESULT CRvArcTpmcpContainerDataSet::SetName(const std::wstring& name) {
    return GetXmlDataSet()->SetName(name);
}

ARC_RESULT CRvArcTpmcpContainerDataSet::GetName(std::wstring& name) const {
    return GetXmlDataSet()->GetName(name);
}

ARC_RESULT CRvArcTpmcpContainerDataSet::AddKey(std::uint32_t id, std::uint32_t flags,
                                               const std::wstring& uuid, bool imported) {
    return GetXmlDataSet()->AddKey(id, flags, uuid, imported);
}

ARC_RESULT CRvArcTpmcpContainerDataSet::LookupKey(std::uint32_t id, std::uint32_t& flags,
                                                  std::wstring& uuid, bool& imported) const {
    return GetXmlDataSet()->LookupKey(id, flags, uuid, imported);
}

ARC_RESULT CRvArcTpmcpContainerDataSet::GetPrimaryKey(std::wstring& key) {
    return GetName(key);
}

ARC_RESULT CRvArcTpmcpContainerDataSet::SetPrimaryKey(const std::wstring& key) {
    return SetName(key);
}

CRvArcTpmcpDefaultContainerDataSet::CRvArcTpmcpDefaultContainerDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_TPMCP_DEFAULT_CONTAINER);
}

CRvArcTpmcpDefaultContainerDataSet::CRvArcTpmcpDefaultContainerDataSet(
    IRVTpmcpDefaultContainerDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVTpmcpDefaultContainerDataSet* CRvArcTpmcpDefaultContainerDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVTpmcpDefaultContainerDataSet>(*this);
}

ARC_RESULT CRvArcTpmcpDefaultContainerDataSet::SetName(const std::wstring& name) {
    return GetXmlDataSet()->SetName(name);
}

ARC_RESULT CRvArcTpmcpDefaultContainerDataSet::GetName(std::wstring& name) const {
    return GetXmlDataSet()->GetName(name);
}

CRvArcCapiCertDataSet::CRvArcCapiCertDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_CAPICERT);
}

CRvArcCapiCertDataSet::CRvArcCapiCertDataSet(IRVCapiCertDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVCapiCertDataSet* CRvArcCapiCertDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVCapiCertDataSet>(*this);
}

ARC_RESULT CRvArcCapiCertDataSet::SetStoreName(const std::wstring& name) {
    return GetXmlDataSet()->SetStoreName(name);
}

ARC_RESULT CRvArcCapiCertDataSet::GetStoreName(std::wstring& name) const {
    return GetXmlDataSet()->GetStoreName(name);
}

ARC_RESULT CRvArcCapiCertDataSet::SetCertificate(const std::wstring& thumbprint,
                                                 const std::uint8_t* data, std::uint32_t length) {
    return GetXmlDataSet()->SetCertificate(thumbprint, data, length);
}

ARC_RESULT CRvArcCapiCertDataSet::GetCertificate(const std::wstring& thumbprint,
                                                 std::uint8_t*& data, std::uint32_t& length) const {
    return GetXmlDataSet()->GetCertificate(thumbprint, data, length);
}

ARC_RESULT CRvArcCapiCertDataSet::RemoveCertificate(const std::wstring& thumbprint) {
    return GetXmlDataSet()->RemoveCertificate(thumbprint);
}

ARC_RESULT CRvArcCapiCertDataSet::HasCertificate(const std::wstring& thumbprint) const {
    return GetXmlDataSet()->HasCertificate(thumbprint);
}

ARC_RESULT CRvArcCapiCertDataSet::EnumCertificates(std::vector<std::wstring>& thumbprints) const {
    return GetXmlDataSet()->EnumCertificates(thumbprints);
}

ARC_RESULT CRvArcCapiCertDataSet::GetPrimaryKey(std::wstring& key) {
    return GetStoreName(key);
}

ARC_RESULT CRvArcCapiCertDataSet::SetPrimaryKey(const std::wstring& key) {
    return SetStoreName(key);
}

CRvArcTpmOwnerDataDataSet::CRvArcTpmOwnerDataDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_TPM_OWNERDATA);
}

CRvArcTpmOwnerDataDataSet::CRvArcTpmOwnerDataDataSet(IRVTpmOwnerDataDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVTpmOwnerDataDataSet* CRvArcTpmOwnerDataDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVTpmOwnerDataDataSet>(*this);
}

ARC_RESULT CRvArcTpmOwnerDataDataSet::SetData(const std::wstring& version,
                                              const std::wstring& softwareAuthor,
                                              const std::wstring& creationDate,
                                              const std::wstring& creationUser,
                                              const std::wstring& machineName,
                                              std::uint32_t manufacturerId,
                                              const std::uint8_t* ownerAuth, std::uint32_t length) {
    return GetXmlDataSet()->SetData(version, softwareAuthor, creationDate, creationUser,
                                    machineName, manufacturerId, ownerAuth, length);
}

ARC_RESULT CRvArcTpmOwnerDataDataSet::GetData(std::wstring& version, std::wstring& softwareAuthor,
                                              std::wstring& creationDate,
                                              std::wstring& creationUser, std::wstring& machineName,
                                              std::uint32_t& manufacturerId,
                                              std::unique_ptr<std::uint8_t[]>& ownerAuth,
                                              std::uint32_t& length) const {
    return GetXmlDataSet()->GetData(version, softwareAuthor, creationDate, creationUser,
                                    machineName, manufacturerId, ownerAuth, length);
}

ARC_RESULT CRvArcTpmOwnerDataDataSet::HasData() const {
    return GetXmlDataSet()->HasData();
}

}  // namespace ZURARADir
