#include "qorrvarc/recovery_data.h"

#include "api/wrapping.h"
#include "configdata/linkage_list_data_set.h"
#include "configdata/mig_dest_info_data_set.h"
#include "configdata/pwd_reset_code_data_set.h"
#include "configdata/pwd_reset_user_data_data_set.h"
#include "configdata/token_data_set.h"
#include "configdata/token_pub_key_data_set.h"

namespace ZURARADir {

CRvArcTokenPubKeyDataSet::CRvArcTokenPubKeyDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_TOKEN_PUBKEY);
}

CRvArcTokenPubKeyDataSet::CRvArcTokenPubKeyDataSet(IRVTokenPubKeyDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVTokenPubKeyDataSet* CRvArcTokenPubKeyDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVTokenPubKeyDataSet>(*this);
}

ARC_RESULT CRvArcTokenPubKeyDataSet::SetTokenPubKey(const std::uint8_t* data,
                                                    std::uint32_t length) {
    return GetXmlDataSet()->SetTokenPubKey(data, length);
}

ARC_RESULT CRvArcTokenPubKeyDataSet::GetTokenPubKey(std::uint8_t*& data,
                                                    std::uint32_t& length) const {
    return GetXmlDataSet()->GetTokenPubKey(data, length);
}

ARC_RESULT CRvArcTokenPubKeyDataSet::HasTokenPubKey() const {
    return GetXmlDataSet()->HasTokenPubKey();
}

ARC_RESULT CRvArcTokenPubKeyDataSet::RemoveTokenPubKey() {
    return GetXmlDataSet()->RemoveTokenPubKey();
}

ARC_RESULT CRvArcTokenPubKeyDataSet::SetTokenLabel(const std::wstring& label) {
    return GetXmlDataSet()->SetTokenLabel(label);
}

ARC_RESULT CRvArcTokenPubKeyDataSet::GetTokenLabel(std::wstring& label) const {
    return GetXmlDataSet()->GetTokenLabel(label);
}

CRvArcTokenDataSet::CRvArcTokenDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_TOKEN);
}

CRvArcTokenDataSet::CRvArcTokenDataSet(IRVTokenDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVTokenDataSet* CRvArcTokenDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVTokenDataSet>(*this);
}

IRVTokenPubKeyDataSet* CRvArcTokenDataSet::GetXmlDataSetPubKey() const {
    return InterfaceOf<IRVTokenPubKeyDataSet>(*this);
}

ARC_RESULT CRvArcTokenDataSet::SetTokenEncKey(const std::uint8_t* data, std::uint32_t length,
                                              std::uint32_t encSchema) {
    return GetXmlDataSet()->SetTokenEncKey(data, length, encSchema);
}

ARC_RESULT CRvArcTokenDataSet::GetTokenEncKey(std::uint8_t*& data, std::uint32_t& length,
                                              std::uint32_t& encSchema) const {
    return GetXmlDataSet()->GetTokenEncKey(data, length, encSchema);
}

ARC_RESULT CRvArcTokenDataSet::HasTokenEncKey() const {
    return GetXmlDataSet()->HasTokenEncKey();
}

ARC_RESULT CRvArcTokenDataSet::RemoveTokenEncKey() {
    return GetXmlDataSet()->RemoveTokenEncKey();
}

ARC_RESULT CRvArcTokenDataSet::SetTokenPubKey(const std::uint8_t* data, std::uint32_t length) {
    return GetXmlDataSetPubKey()->SetTokenPubKey(data, length);
}

ARC_RESULT CRvArcTokenDataSet::GetTokenPubKey(std::uint8_t*& data, std::uint32_t& length) const {
    return GetXmlDataSetPubKey()->GetTokenPubKey(data, length);
}

ARC_RESULT CRvArcTokenDataSet::HasTokenPubKey() const {
    return GetXmlDataSetPubKey()->HasTokenPubKey();
}

ARC_RESULT CRvArcTokenDataSet::RemoveTokenPubKey() {
    return GetXmlDataSetPubKey()->RemoveTokenPubKey();
}

ARC_RESULT CRvArcTokenDataSet::SetTokenLabel(const std::wstring& label) {
    return GetXmlDataSetPubKey()->SetTokenLabel(label);
}

ARC_RESULT CRvArcTokenDataSet::GetTokenLabel(std::wstring& label) const {
    return GetXmlDataSetPubKey()->GetTokenLabel(label);
}

CRvArcLinkageListDataSet::CRvArcLinkageListDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_LINKAGELIST);
}

CRvArcLinkageListDataSet::CRvArcLinkageListDataSet(IRVLinkageListDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVLinkageListDataSet* CRvArcLinkageListDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVLinkageListDataSet>(*this);
}

ARC_RESULT CRvArcLinkageListDataSet::AddURI(const std::wstring& key, const std::wstring& uri) {
    return GetXmlDataSet()->AddURI(key, uri);
}

ARC_RESULT CRvArcLinkageListDataSet::SetURI(const std::wstring& key, const std::wstring& uri) {
    return GetXmlDataSet()->SetURI(key, uri);
}

ARC_RESULT CRvArcLinkageListDataSet::GetURI(const std::wstring& key, std::wstring& uri) const {
    return GetXmlDataSet()->GetURI(key, uri);
}

ARC_RESULT CRvArcLinkageListDataSet::RemoveURI(const std::wstring& key) {
    return GetXmlDataSet()->RemoveURI(key);
}

ARC_RESULT CRvArcLinkageListDataSet::HasURI(const std::wstring& key) const {
    return GetXmlDataSet()->HasURI(key);
}

ARC_RESULT CRvArcLinkageListDataSet::EnumLinkageKeys(std::vector<std::wstring>& keys) const {
    return GetXmlDataSet()->EnumLinkageKeys(keys);
}

CRvArcMigDestInfoDataSet::CRvArcMigDestInfoDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_MIGDESTINFO);
}

CRvArcMigDestInfoDataSet::CRvArcMigDestInfoDataSet(IRVMigDestInfoDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVMigDestInfoDataSet* CRvArcMigDestInfoDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVMigDestInfoDataSet>(*this);
}

ARC_RESULT CRvArcMigDestInfoDataSet::SetDestPublicKey(const std::uint8_t* data,
                                                      std::uint32_t length,
                                                      const std::wstring& uuid) {
    return GetXmlDataSet()->SetDestPublicKey(data, length, uuid);
}

ARC_RESULT CRvArcMigDestInfoDataSet::GetDestPublicKey(std::uint8_t*& data, std::uint32_t& length,
                                                      std::wstring& uuid) const {
    return GetXmlDataSet()->GetDestPublicKey(data, length, uuid);
}

ARC_RESULT CRvArcMigDestInfoDataSet::HasDestPublicKey() const {
    return GetXmlDataSet()->HasDestPublicKey();
}

ARC_RESULT CRvArcMigDestInfoDataSet::RemoveDestPublicKey() {
    return GetXmlDataSet()->RemoveDestPublicKey();
}

CRvArcPwdResetCodeDataSet::CRvArcPwdResetCodeDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_PWDRESET_CODE);
}

CRvArcPwdResetCodeDataSet::CRvArcPwdResetCodeDataSet(IRVPwdResetCodeDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVPwdResetCodeDataSet* CRvArcPwdResetCodeDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVPwdResetCodeDataSet>(*this);
}

ARC_RESULT CRvArcPwdResetCodeDataSet::SetData(const std::uint8_t* data, std::uint32_t length) {
    return GetXmlDataSet()->SetData(data, length);
}

ARC_RESULT CRvArcPwdResetCodeDataSet::GetData(std::uint8_t*& data, std::uint32_t& length) const {
    return GetXmlDataSet()->GetData(data, length);
}

ARC_RESULT CRvArcPwdResetCodeDataSet::HasData() const {
    return GetXmlDataSet()->HasData();
}

ARC_RESULT CRvArcPwdResetCodeDataSet::RemoveData() {
    return GetXmlDataSet()->RemoveData();
}

CRvArcPwdResetUserDataDataSet::CRvArcPwdResetUserDataDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_PWDRESET_USERDATA);
}

CRvArcPwdResetUserDataDataSet::CRvArcPwdResetUserDataDataSet(IRVPwdResetUserDataDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVPwdResetUserDataDataSet* CRvArcPwdResetUserDataDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVPwdResetUserDataDataSet>(*this);
}

ARC_RESULT CRvArcPwdResetUserDataDataSet::SetData(const std::uint8_t* data, std::uint32_t length) {
    return GetXmlDataSet()->SetData(data, length);
}

ARC_RESULT CRvArcPwdResetUserDataDataSet::GetData(std::uint8_t*& data,
                                                  std::uint32_t& length) const {
    return GetXmlDataSet()->GetData(data, length);
}

ARC_RESULT CRvArcPwdResetUserDataDataSet::HasData() const {
    return GetXmlDataSet()->HasData();
}

ARC_RESULT CRvArcPwdResetUserDataDataSet::RemoveData() {
    return GetXmlDataSet()->RemoveData();
}

ARC_RESULT CRvArcPwdResetUserDataDataSet::SetIdentifier(const std::wstring& identifier) {
    return GetXmlDataSet()->SetIdentifier(identifier);
}

ARC_RESULT CRvArcPwdResetUserDataDataSet::GetIdentifier(std::wstring& identifier) const {
    return GetXmlDataSet()->GetIdentifier(identifier);
}

ARC_RESULT CRvArcPwdResetUserDataDataSet::HasIdentifier() const {
    return GetXmlDataSet()->HasIdentifier();
}

ARC_RESULT CRvArcPwdResetUserDataDataSet::RemoveIdentifier() {
    return GetXmlDataSet()->RemoveIdentifier();
}

}  // namespace ZURARADir
