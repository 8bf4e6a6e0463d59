#pragma once

#include "formats/archive_common_types.h"

/// The archive schema: configuration and recovery data.
namespace ZURARADir {

// Settings

struct BasePropertyDataType : XmlNodeHolder {
    XML_NAMED_TYPE(BasePropertyDataType, XmlNodeHolder)
    XML_ATTRIBUTE(Name, String)
    XML_ATTRIBUTE(TypeId, UnsignedLong)
    XML_ELEMENT(StringValue, SimpleStringType)
    XML_ELEMENT(DWordValue, SimpleUnsignedLongType)
    XML_ELEMENT(BinaryValue, BaseBinaryDataType)
};

struct BasePropertySettingType : XmlNodeHolder {
    XML_NAMED_TYPE(BasePropertySettingType, XmlNodeHolder)
    XML_ATTRIBUTE(Name, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
    XML_ATTRIBUTE(Store, UnsignedLong)
    XML_ELEMENT(Data, BasePropertyDataType)
};

struct BasePropertyType : XmlNodeHolder {
    XML_NAMED_TYPE(BasePropertyType, XmlNodeHolder)
    XML_ELEMENT(Setting, BasePropertySettingType)
};

struct ConfigExtendedValueType : XmlNodeHolder {
    XML_NAMED_TYPE(ConfigExtendedValueType, XmlNodeHolder)
    XML_ATTRIBUTE(Name, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
    XML_ATTRIBUTE(Store, UnsignedLong)
};

struct ConfigSettingType : BasePropertyType {
    XML_NAMED_TYPE(ConfigSettingType, BasePropertyType)
    XML_ATTRIBUTE(Modified, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
    XML_ATTRIBUTE(Name, String)
    XML_ELEMENT(ExtendedValue, ConfigExtendedValueType)
};

struct ConfigDataType : ConfigSettingType {
    XML_NAMED_TYPE(ConfigDataType, ConfigSettingType)
};

struct ConfigMachineSidType : BaseMachineDataType {
    XML_NAMED_TYPE(ConfigMachineSidType, BaseMachineDataType)
    XML_ELEMENT(Configuration, ConfigDataType)
};

// Tokens

struct TokenModulusType : XmlNodeHolder {
    XML_NAMED_TYPE(TokenModulusType, XmlNodeHolder)
    XML_ELEMENT(TokenModulus, BaseBinaryDataType)
};

struct TokenEncKeyType : BaseBinaryDataType {
    XML_LOCAL_TYPE(TokenEncKeyType, BaseBinaryDataType)
    XML_ATTRIBUTE(EncSchema, UnsignedLong)
};

struct TokenDataType : XmlNodeHolder {
    XML_NAMED_TYPE(TokenDataType, XmlNodeHolder)
    XML_ELEMENT(TProperties, xmlbind::AnyType)
    XML_ELEMENT(TokenLabel, SimpleStringType)
    XML_ELEMENT(TokenPubKey, TokenModulusType)
    XML_ELEMENT(TokenEncKey, TokenEncKeyType)
};

/// What a token's record is made of, and the same without its properties, in the order of a file.
inline constexpr std::string_view kTokenRecord[] = {
    TokenDataType::kTokenEncKey, TokenDataType::kTokenLabel, TokenDataType::kTokenPubKey,
    TokenDataType::kTProperties};
inline constexpr auto kTokenContent = std::span(kTokenRecord).first<3>();

struct TokenInfoType : XmlNodeHolder {
    XML_NAMED_TYPE(TokenInfoType, XmlNodeHolder)
    XML_ELEMENT(TokenLabel, SimpleStringType)
    XML_ELEMENT(TokenPubKey, TokenModulusType)
};

// Migration destinations

struct DestPublicKeyType : BaseBinaryDataType {
    XML_LOCAL_TYPE(DestPublicKeyType, BaseBinaryDataType)
    XML_ATTRIBUTE(UUID, String)
};

struct MigDestInfoMachineSIDType : BaseMachineDataType {
    XML_NAMED_TYPE(MigDestInfoMachineSIDType, BaseMachineDataType)
    XML_ELEMENT(DestPublicKey, DestPublicKeyType)
};

struct MigDestInfoType : XmlNodeHolder {
    XML_NAMED_TYPE(MigDestInfoType, XmlNodeHolder)
    XML_ELEMENT(MachineSID, MigDestInfoMachineSIDType)
};

struct DestinationInfoType : XmlNodeHolder {
    XML_LOCAL_TYPE(DestinationInfoType, XmlNodeHolder)
    XML_ELEMENT(MachineSID, MigDestInfoMachineSIDType)
};

// Features

struct FPropertiesType : XmlNodeHolder {
    XML_LOCAL_TYPE(FPropertiesType, XmlNodeHolder)
    XML_ATTRIBUTE(Modified, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
};

struct KeyRecoveryDataType : BaseBinaryDataType {
    XML_NAMED_TYPE(KeyRecoveryDataType, BaseBinaryDataType)
    XML_ATTRIBUTE(Status, UnsignedLong)
};

struct TicketType : BaseBinaryDataType {
    XML_LOCAL_TYPE(TicketType, BaseBinaryDataType)
    XML_ATTRIBUTE(UUID, String)
    XML_ELEMENT(DestinationInfo, DestinationInfoType)
};

struct FeatureType : XmlNodeHolder {
    XML_LOCAL_TYPE(FeatureType, XmlNodeHolder)
    XML_ATTRIBUTE(Name, String)
    XML_ELEMENT(FProperties, FPropertiesType)
    XML_ELEMENT(UPREnv, BaseBinaryDataType)
    XML_ELEMENT(HashPRTRPublicKey, BaseBinaryDataType)
    XML_ELEMENT(OTPRecoveryData, EncSchemaBinDataType)
    XML_ELEMENT(KeyRecoveryData, KeyRecoveryDataType)
    XML_ELEMENT(KeyMigrationSecret, EncSchemaBinDataType)
    XML_ELEMENT(Identifier, SimpleStringType)
    XML_ELEMENT(HashEmTokenPubKey, BaseBinaryDataType)
    XML_ELEMENT(PRTRPublicKey, TokenModulusType)
    XML_ELEMENT(TokenMigrationTicket, BaseBinaryDataType)
    XML_ELEMENT(TokenPubKey, TokenModulusType)
    XML_ELEMENT(Ticket, TicketType)
};

struct FeatureMachineSidType : BaseMachineDataType {
    XML_NAMED_TYPE(FeatureMachineSidType, BaseMachineDataType)
    XML_ELEMENT(Feature, FeatureType)
};

// Password reset

struct BUKPWResetPublicDataType : XmlNodeHolder {
    XML_NAMED_TYPE(BUKPWResetPublicDataType, XmlNodeHolder)
    XML_ELEMENT(PublicBUPwdToken, BaseBinaryDataType)
};

struct UPREnvKType : BaseBinaryDataType {
    XML_LOCAL_TYPE(UPREnvKType, BaseBinaryDataType)
    XML_ELEMENT(Identifier, SimpleStringType)
};

// Linkage lists

struct ResourceURIType : SimpleAnyURIType {
    using SimpleAnyURIType::SimpleAnyURIType;
    XML_ATTRIBUTE(ReferenceId, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
    XML_ATTRIBUTE(DataId, String)
};

struct RvResourceURIType : XmlNodeHolder {
    XML_NAMED_TYPE(RvResourceURIType, XmlNodeHolder)
    XML_ELEMENT(ResourceURI, ResourceURIType)
};

}  // namespace ZURARADir
