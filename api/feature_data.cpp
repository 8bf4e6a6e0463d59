#include "qorrvarc/feature_data.h"

#include "api/wrapping.h"
#include "configdata/feature_em_rec_user_data_set.h"
#include "configdata/feature_em_token_pub_key_data_set.h"
#include "configdata/feature_migration_tickets_data_set.h"
#include "configdata/feature_prtr_public_key_data_set.h"
#include "configdata/feature_token_mig_ticket_data_set.h"
#include "configdata/feature_upr_env_data_set.h"

namespace ZURARADir {

CRvArcFeatureDataSet::CRvArcFeatureDataSet() = default;

CRvArcFeatureDataSet::CRvArcFeatureDataSet(IRVFeatureDataSet*) {}

IRVFeatureDataSet* CRvArcFeatureDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVFeatureDataSet>(*this);
}

CRvArcFeatureUPREnvDataSet::CRvArcFeatureUPREnvDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_FEATURE_UPRENV);
}

CRvArcFeatureUPREnvDataSet::CRvArcFeatureUPREnvDataSet(IRVFeatureUPREnvDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVFeatureUPREnvDataSet* CRvArcFeatureUPREnvDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVFeatureUPREnvDataSet>(*this);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::SetUPREnvData(const std::uint8_t* data,
                                                     std::uint32_t length) {
    return GetXmlDataSet()->SetUPREnvData(data, length);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::GetUPREnvData(std::uint8_t*& data,
                                                     std::uint32_t& length) const {
    return GetXmlDataSet()->GetUPREnvData(data, length);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::HasUPREnvData() const {
    return GetXmlDataSet()->HasUPREnvData();
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::RemoveUPREnvData() {
    return GetXmlDataSet()->RemoveUPREnvData();
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::SetHashPRTRPublicKey(const std::uint8_t* data,
                                                            std::uint32_t length) {
    return GetXmlDataSet()->SetHashPRTRPublicKey(data, length);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::GetHashPRTRPublicKey(std::uint8_t*& data,
                                                            std::uint32_t& length) const {
    return GetXmlDataSet()->GetHashPRTRPublicKey(data, length);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::HasHashPRTRPublicKey() const {
    return GetXmlDataSet()->HasHashPRTRPublicKey();
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::RemoveHashPRTRPublicKey() {
    return GetXmlDataSet()->RemoveHashPRTRPublicKey();
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::SetIdentifier(const std::wstring& identifier) {
    return GetXmlDataSet()->SetIdentifier(identifier);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::GetIdentifier(std::wstring& identifier) const {
    return GetXmlDataSet()->GetIdentifier(identifier);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::HasIdentifier() const {
    return GetXmlDataSet()->HasIdentifier();
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::RemoveIdentifier() {
    return GetXmlDataSet()->RemoveIdentifier();
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::SetKeyMigrationSecret(const std::uint8_t* data,
                                                             std::uint32_t length,
                                                             std::uint32_t encSchema,
                                                             std::uint32_t plainTextSize) {
    return GetXmlDataSet()->SetKeyMigrationSecret(data, length, encSchema, plainTextSize);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::GetKeyMigrationSecret(std::uint8_t*& data,
                                                             std::uint32_t& length,
                                                             std::uint32_t& encSchema,
                                                             std::uint32_t& plainTextSize) const {
    return GetXmlDataSet()->GetKeyMigrationSecret(data, length, encSchema, plainTextSize);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::HasKeyMigrationSecret() const {
    return GetXmlDataSet()->HasKeyMigrationSecret();
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::RemoveKeyMigrationSecret() {
    return GetXmlDataSet()->RemoveKeyMigrationSecret();
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::SetOTPRecoveryData(const std::uint8_t* data,
                                                          std::uint32_t length,
                                                          std::uint32_t encSchema,
                                                          std::uint32_t plainTextSize) {
    return GetXmlDataSet()->SetOTPRecoveryData(data, length, encSchema, plainTextSize);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::GetOTPRecoveryData(std::uint8_t*& data,
                                                          std::uint32_t& length,
                                                          std::uint32_t& encSchema,
                                                          std::uint32_t& plainTextSize) const {
    return GetXmlDataSet()->GetOTPRecoveryData(data, length, encSchema, plainTextSize);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::HasOTPRecoveryData() const {
    return GetXmlDataSet()->HasOTPRecoveryData();
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::RemoveOTPRecoveryData() {
    return GetXmlDataSet()->RemoveOTPRecoveryData();
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::SetKeyRecoveryData(const std::uint8_t* data,
                                                          std::uint32_t length,
                                                          std::uint32_t status) {
    return GetXmlDataSet()->SetKeyRecoveryData(data, length, status);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::GetKeyRecoveryData(std::uint8_t*& data,
                                                          std::uint32_t& length,
                                                          std::uint32_t& status) const {
    return GetXmlDataSet()->GetKeyRecoveryData(data, length, status);
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::HasKeyRecoveryData() const {
    return GetXmlDataSet()->HasKeyRecoveryData();
}

ARC_RESULT CRvArcFeatureUPREnvDataSet::RemoveKeyRecoveryData() {
    return GetXmlDataSet()->RemoveKeyRecoveryData();
}

CRvArcFeatureEmRecUserDataSet::CRvArcFeatureEmRecUserDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_FEATURE_EMREC_USER);
}

CRvArcFeatureEmRecUserDataSet::CRvArcFeatureEmRecUserDataSet(IRVFeatureEmRecUserDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVFeatureEmRecUserDataSet* CRvArcFeatureEmRecUserDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVFeatureEmRecUserDataSet>(*this);
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::SetOTPRecoveryData(const std::uint8_t* data,
                                                             std::uint32_t length,
                                                             std::uint32_t encSchema,
                                                             std::uint32_t plainTextSize) {
    return GetXmlDataSet()->SetOTPRecoveryData(data, length, encSchema, plainTextSize);
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::GetOTPRecoveryData(std::uint8_t*& data,
                                                             std::uint32_t& length,
                                                             std::uint32_t& encSchema,
                                                             std::uint32_t& plainTextSize) const {
    return GetXmlDataSet()->GetOTPRecoveryData(data, length, encSchema, plainTextSize);
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::HasOTPRecoveryData() const {
    return GetXmlDataSet()->HasOTPRecoveryData();
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::RemoveOTPRecoveryData() {
    return GetXmlDataSet()->RemoveOTPRecoveryData();
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::SetKeyRecoveryData(const std::uint8_t* data,
                                                             std::uint32_t length,
                                                             std::uint32_t status) {
    return GetXmlDataSet()->SetKeyRecoveryData(data, length, status);
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::GetKeyRecoveryData(std::uint8_t*& data,
                                                             std::uint32_t& length,
                                                             std::uint32_t& status) const {
    return GetXmlDataSet()->GetKeyRecoveryData(data, length, status);
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::HasKeyRecoveryData() const {
    return GetXmlDataSet()->HasKeyRecoveryData();
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::RemoveKeyRecoveryData() {
    return GetXmlDataSet()->RemoveKeyRecoveryData();
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::SetKeyMigrationSecret(const std::uint8_t* data,
                                                                std::uint32_t length,
                                                                std::uint32_t encSchema,
                                                                std::uint32_t plainTextSize) {
    return GetXmlDataSet()->SetKeyMigrationSecret(data, length, encSchema, plainTextSize);
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::GetKeyMigrationSecret(
    std::uint8_t*& data, std::uint32_t& length, std::uint32_t& encSchema,
    std::uint32_t& plainTextSize) const {
    return GetXmlDataSet()->GetKeyMigrationSecret(data, length, encSchema, plainTextSize);
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::HasKeyMigrationSecret() const {
    return GetXmlDataSet()->HasKeyMigrationSecret();
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::RemoveKeyMigrationSecret() {
    return GetXmlDataSet()->RemoveKeyMigrationSecret();
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::SetHashEmTokenPubKey(const std::uint8_t* data,
                                                               std::uint32_t length) {
    return GetXmlDataSet()->SetHashEmTokenPubKey(data, length);
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::GetHashEmTokenPubKey(std::uint8_t*& data,
                                                               std::uint32_t& length) const {
    return GetXmlDataSet()->GetHashEmTokenPubKey(data, length);
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::HasHashEmTokenPubKey() const {
    return GetXmlDataSet()->HasHashEmTokenPubKey();
}

ARC_RESULT CRvArcFeatureEmRecUserDataSet::RemoveHashEmTokenPubKey() {
    return GetXmlDataSet()->RemoveHashEmTokenPubKey();
}

CRvArcFeaturePRTRPublicKeyDataSet::CRvArcFeaturePRTRPublicKeyDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_FEATURE_PRTR_PUBKEY);
}

CRvArcFeaturePRTRPublicKeyDataSet::CRvArcFeaturePRTRPublicKeyDataSet(
    IRVFeaturePRTRPublicKeyDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVFeaturePRTRPublicKeyDataSet* CRvArcFeaturePRTRPublicKeyDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVFeaturePRTRPublicKeyDataSet>(*this);
}

ARC_RESULT CRvArcFeaturePRTRPublicKeyDataSet::SetPRTRPublicKey(const std::uint8_t* data,
                                                               std::uint32_t length) {
    return GetXmlDataSet()->SetPRTRPublicKey(data, length);
}

ARC_RESULT CRvArcFeaturePRTRPublicKeyDataSet::GetPRTRPublicKey(std::uint8_t*& data,
                                                               std::uint32_t& length) const {
    return GetXmlDataSet()->GetPRTRPublicKey(data, length);
}

ARC_RESULT CRvArcFeaturePRTRPublicKeyDataSet::HasPRTRPublicKey() const {
    return GetXmlDataSet()->HasPRTRPublicKey();
}

ARC_RESULT CRvArcFeaturePRTRPublicKeyDataSet::RemovePRTRPublicKey() {
    return GetXmlDataSet()->RemovePRTRPublicKey();
}

CRvArcFeatureEmTokenPubKeyDataSet::CRvArcFeatureEmTokenPubKeyDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_FEATURE_EMTOKEN_PUBKEY);
}

CRvArcFeatureEmTokenPubKeyDataSet::CRvArcFeatureEmTokenPubKeyDataSet(
    IRVFeatureEmTokenPubKeyDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVFeatureEmTokenPubKeyDataSet* CRvArcFeatureEmTokenPubKeyDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVFeatureEmTokenPubKeyDataSet>(*this);
}

ARC_RESULT CRvArcFeatureEmTokenPubKeyDataSet::SetEmTokenPubKey(const std::uint8_t* data,
                                                               std::uint32_t length) {
    return GetXmlDataSet()->SetEmTokenPubKey(data, length);
}

ARC_RESULT CRvArcFeatureEmTokenPubKeyDataSet::GetEmTokenPubKey(std::uint8_t*& data,
                                                               std::uint32_t& length) const {
    return GetXmlDataSet()->GetEmTokenPubKey(data, length);
}

ARC_RESULT CRvArcFeatureEmTokenPubKeyDataSet::HasEmTokenPubKey() const {
    return GetXmlDataSet()->HasEmTokenPubKey();
}

ARC_RESULT CRvArcFeatureEmTokenPubKeyDataSet::RemoveEmTokenPubKey() {
    return GetXmlDataSet()->RemoveEmTokenPubKey();
}

CRvArcFeatureTokenMigTicketDataSet::CRvArcFeatureTokenMigTicketDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_FEATURE_TOKEN_MIGTICKET);
}

CRvArcFeatureTokenMigTicketDataSet::CRvArcFeatureTokenMigTicketDataSet(
    IRVFeatureTokenMigTicketDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVFeatureTokenMigTicketDataSet* CRvArcFeatureTokenMigTicketDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVFeatureTokenMigTicketDataSet>(*this);
}

ARC_RESULT CRvArcFeatureTokenMigTicketDataSet::SetTokenMigTicket(const std::uint8_t* data,
                                                                 std::uint32_t length) {
    return GetXmlDataSet()->SetTokenMigTicket(data, length);
}

ARC_RESULT CRvArcFeatureTokenMigTicketDataSet::GetTokenMigTicket(std::uint8_t*& data,
                                                                 std::uint32_t& length) const {
    return GetXmlDataSet()->GetTokenMigTicket(data, length);
}

ARC_RESULT CRvArcFeatureTokenMigTicketDataSet::HasTokenMigTicket() const {
    return GetXmlDataSet()->HasTokenMigTicket();
}

ARC_RESULT CRvArcFeatureTokenMigTicketDataSet::RemoveTokenMigTicket() {
    return GetXmlDataSet()->RemoveTokenMigTicket();
}

CRvArcFeatureMigrationTicketsDataSet::CRvArcFeatureMigrationTicketsDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_FEATURE_MIGRATION_TICKETS);
}

CRvArcFeatureMigrationTicketsDataSet::CRvArcFeatureMigrationTicketsDataSet(
    IRVFeatureMigrationTicketsDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVFeatureMigrationTicketsDataSet* CRvArcFeatureMigrationTicketsDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVFeatureMigrationTicketsDataSet>(*this);
}

ARC_RESULT CRvArcFeatureMigrationTicketsDataSet::EnumTickets(
    std::vector<std::wstring>& uuids) const {
    return GetXmlDataSet()->EnumTickets(uuids);
}

ARC_RESULT CRvArcFeatureMigrationTicketsDataSet::AddTicket(
    const std::wstring& uuid, const std::uint8_t* ticket, std::uint32_t ticketLength,
    const std::wstring& machineSid, const std::wstring& machineName, const std::wstring& keyUuid,
    const std::uint8_t* key, std::uint32_t keyLength) {
    return GetXmlDataSet()->AddTicket(uuid, ticket, ticketLength, machineSid, machineName, keyUuid,
                                      key, keyLength);
}

ARC_RESULT CRvArcFeatureMigrationTicketsDataSet::SetTicket(
    const std::wstring& uuid, const std::uint8_t* ticket, std::uint32_t ticketLength,
    const std::wstring& machineSid, const std::wstring& machineName, const std::wstring& keyUuid,
    const std::uint8_t* key, std::uint32_t keyLength) {
    return GetXmlDataSet()->SetTicket(uuid, ticket, ticketLength, machineSid, machineName, keyUuid,
                                      key, keyLength);
}

ARC_RESULT CRvArcFeatureMigrationTicketsDataSet::GetTicket(
    const std::wstring& uuid, std::uint8_t*& ticket, std::uint32_t& ticketLength,
    std::wstring& machineSid, std::wstring& machineName, std::wstring& keyUuid, std::uint8_t*& key,
    std::uint32_t& keyLength) const {
    return GetXmlDataSet()->GetTicket(uuid, ticket, ticketLength, machineSid, machineName, keyUuid,
                                      key, keyLength);
}

ARC_RESULT CRvArcFeatureMigrationTicketsDataSet::HasTicket(const std::wstring& uuid) const {
    return GetXmlDataSet()->HasTicket(uuid);
}

ARC_RESULT CRvArcFeatureMigrationTicketsDataSet::RemoveTicket(const std::wstring& uuid) {
    return GetXmlDataSet()->RemoveTicket(uuid);
}

}  // namespace ZURARADir
