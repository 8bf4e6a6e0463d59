#pragma once

#include "formats/archive_common_types.h"

/// The archive schema: keys and certificates.
namespace ZURARADir {

struct KPropertiesType : XmlNodeHolder {
    XML_LOCAL_TYPE(KPropertiesType, XmlNodeHolder)
    XML_ATTRIBUTE(Modified, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
    XML_ATTRIBUTE(SRKVerify, String)
    XML_ATTRIBUTE(Type, UnsignedLong)
};

struct BaseKeyDataType : XmlNodeHolder {
    XML_NAMED_TYPE(BaseKeyDataType, XmlNodeHolder)
    XML_ELEMENT(KProperties, KPropertiesType)
    XML_ELEMENT(Name, SimpleStringType)
};

// TSS persistent storage

struct TSSPsKeyType : BaseKeyDataType {
    XML_NAMED_TYPE(TSSPsKeyType, BaseKeyDataType)
    XML_ATTRIBUTE(UUID, String)
    XML_ELEMENT(ParentUUID, SimpleStringType)
    XML_ELEMENT(ParentStorageContext, SimpleStringType)
    XML_ELEMENT(DProperties, DPropertiesType)
    XML_ELEMENT(BinaryData, BinaryDataType)
    XML_ELEMENT(VerifyData, VerifyDataType)
    XML_ELEMENT(KeyMigrationSecret, EncSchemaBinDataType)
    XML_ELEMENT(VendorData, SimpleHexBinaryType)
};

struct TSSPsMachineSidType : BaseMachineDataType {
    XML_NAMED_TYPE(TSSPsMachineSidType, BaseMachineDataType)
    XML_ELEMENT(Key, TSSPsKeyType)
};

// PKCS#11 token objects

struct TPMCkKeyInfoType : XmlNodeHolder {
    XML_NAMED_TYPE(TPMCkKeyInfoType, XmlNodeHolder)
    XML_ELEMENT(Label, SimpleHexBinaryType)
    XML_ELEMENT(AttribID, SimpleHexBinaryType)
    XML_ELEMENT(Subject, SimpleHexBinaryType)
    XML_ELEMENT(StartDate, SimpleHexBinaryType)
    XML_ELEMENT(EndDate, SimpleHexBinaryType)
};

struct TPMCkPublicKeyInfoType : TPMCkKeyInfoType {
    XML_NAMED_TYPE(TPMCkPublicKeyInfoType, TPMCkKeyInfoType)
    XML_ELEMENT(Private, SimpleHexBinaryType)
    XML_ELEMENT(Trusted, SimpleHexBinaryType)
};

struct TPMCkKeyUsageType : XmlNodeHolder {
    XML_NAMED_TYPE(TPMCkKeyUsageType, XmlNodeHolder)
    XML_ELEMENT(Derive, SimpleHexBinaryType)
    XML_ELEMENT(Wrap, SimpleHexBinaryType)
    XML_ELEMENT(Encrypt, SimpleHexBinaryType)
    XML_ELEMENT(Verify, SimpleHexBinaryType)
    XML_ELEMENT(Unwrap, SimpleHexBinaryType)
    XML_ELEMENT(Decrypt, SimpleHexBinaryType)
    XML_ELEMENT(Sign, SimpleHexBinaryType)
};

struct TPMCkKeyExportType : XmlNodeHolder {
    XML_NAMED_TYPE(TPMCkKeyExportType, XmlNodeHolder)
    XML_ELEMENT(Sensitive, SimpleHexBinaryType)
    XML_ELEMENT(NeverExtractable, SimpleHexBinaryType)
    XML_ELEMENT(AlwaysSensitive, SimpleHexBinaryType)
};

struct TPMCkKeyType : BaseKeyDataType {
    XML_NAMED_TYPE(TPMCkKeyType, BaseKeyDataType)
    XML_ATTRIBUTE(Id, String)
    XML_ELEMENT(PrivateKey, TPMCkKeyInfoType)
    XML_ELEMENT(PublicKey, TPMCkPublicKeyInfoType)
    XML_ELEMENT(Usage, TPMCkKeyUsageType)
    XML_ELEMENT(Export, TPMCkKeyExportType)
    XML_ELEMENT(Local, SimpleHexBinaryType)
    XML_ELEMENT(Flags, SimpleUnsignedLongType)
    XML_ELEMENT(UUID, SimpleStringType)
};

struct TPMCkCertificateType : XmlNodeHolder {
    XML_NAMED_TYPE(TPMCkCertificateType, XmlNodeHolder)
    XML_ATTRIBUTE(Id, String)
    XML_ELEMENT(Label, SimpleHexBinaryType)
    XML_ELEMENT(Private, SimpleHexBinaryType)
    XML_ELEMENT(Type, SimpleHexBinaryType)
    XML_ELEMENT(Trusted, SimpleHexBinaryType)
    XML_ELEMENT(AttribID, SimpleHexBinaryType)
    XML_ELEMENT(Subject, SimpleHexBinaryType)
    XML_ELEMENT(Issuer, SimpleHexBinaryType)
    XML_ELEMENT(SerialNumber, SimpleHexBinaryType)
    XML_ELEMENT(Value, BaseBinaryDataType)
};

struct TPMCkDataValueType : BaseBinaryDataType {
    XML_NAMED_TYPE(TPMCkDataValueType, BaseBinaryDataType)
    XML_ATTRIBUTE(EncSchema, UnsignedLong)
};

struct TPMCkDataEncryptionKeyType : XmlNodeHolder {
    XML_NAMED_TYPE(TPMCkDataEncryptionKeyType, XmlNodeHolder)
    XML_ATTRIBUTE(EncSchema, UnsignedLong)
    XML_ATTRIBUTE(CommonKey, UnsignedLong)
    XML_ELEMENT(Type, SimpleStringType)
    XML_ELEMENT(IV, SimpleStringType)
    XML_ELEMENT(Data, BaseBinaryDataType)
};

struct TPMCkDataType : XmlNodeHolder {
    XML_NAMED_TYPE(TPMCkDataType, XmlNodeHolder)
    XML_ATTRIBUTE(Id, String)
    XML_ATTRIBUTE(Version, String)
    XML_ATTRIBUTE(KeyId, String)
    XML_ELEMENT(Label, SimpleHexBinaryType)
    XML_ELEMENT(Private, SimpleHexBinaryType)
    XML_ELEMENT(Application, SimpleHexBinaryType)
    XML_ELEMENT(ObjectId, SimpleHexBinaryType)
    XML_ELEMENT(EncryptionKeyUUID, SimpleStringType)
    XML_ELEMENT(DataValue, TPMCkDataValueType)
    XML_ELEMENT(DataEncryptionKey, TPMCkDataEncryptionKeyType)
};

struct TPMCkMachineSIDType : BaseMachineDataType {
    XML_NAMED_TYPE(TPMCkMachineSIDType, BaseMachineDataType)
    XML_ELEMENT(Key, TPMCkKeyType)
    XML_ELEMENT(Certificate, TPMCkCertificateType)
    XML_ELEMENT(Data, TPMCkDataType)
};

// CSP key containers

struct TPMCspKeyType : BaseKeyDataType {
    XML_NAMED_TYPE(TPMCspKeyType, BaseKeyDataType)
    XML_ATTRIBUTE(Id, UnsignedLong)
    XML_ELEMENT(Flags, SimpleUnsignedLongType)
    XML_ELEMENT(UUID, SimpleStringType)
    XML_ELEMENT(Imported, SimpleBooleanType)
};

struct TPMCspContainerType : XmlNodeHolder {
    XML_NAMED_TYPE(TPMCspContainerType, XmlNodeHolder)
    XML_ATTRIBUTE(Name, String)
    XML_ELEMENT(Key, TPMCspKeyType)
};

struct TPMCspDefaultContainerType : XmlNodeHolder {
    XML_NAMED_TYPE(TPMCspDefaultContainerType, XmlNodeHolder)
    XML_ATTRIBUTE(Name, String)
};

struct TPMCspMachineSIDType : BaseMachineDataType {
    XML_NAMED_TYPE(TPMCspMachineSIDType, BaseMachineDataType)
    XML_ELEMENT(DefaultContainer, TPMCspDefaultContainerType)
    XML_ELEMENT(Container, TPMCspContainerType)
};

// CryptoAPI certificates

struct CAPICertCertificateType : XmlNodeHolder {
    XML_NAMED_TYPE(CAPICertCertificateType, XmlNodeHolder)
    XML_ATTRIBUTE(Thumbprint, String)
    XML_ELEMENT(CertData, BaseBinaryDataType)
};

struct CAPICertLogicalStorageType : XmlNodeHolder {
    XML_NAMED_TYPE(CAPICertLogicalStorageType, XmlNodeHolder)
    XML_ATTRIBUTE(Name, String)
    XML_ELEMENT(Certificate, CAPICertCertificateType)
};

struct CAPICertMachineSidType : BaseMachineDataType {
    XML_NAMED_TYPE(CAPICertMachineSidType, BaseMachineDataType)
    XML_ELEMENT(LogicalStorage, CAPICertLogicalStorageType)
};

}  // namespace ZURARADir
