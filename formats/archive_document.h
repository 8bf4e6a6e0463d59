#pragma once

#include "formats/archive_config_types.h"
#include "formats/archive_key_types.h"
#include "formats/xml/document.h"

/// The archive schema: accounts, document elements and the document. In a file the document
/// element bears the name of the archive's kind, whichever of these types it has.
namespace ZURARADir {

struct StoresType : XmlNodeHolder {
    XML_LOCAL_TYPE(StoresType, XmlNodeHolder)
    XML_ELEMENT(SProperties, SPropertiesType)
    XML_ELEMENT(QORTSSPsArchive, TSSPsMachineSidType)
    XML_ELEMENT(QORTPMCryptoProvider, TPMCspMachineSIDType)
    XML_ELEMENT(QORCertificatesStorage, CAPICertMachineSidType)
    XML_ELEMENT(QORTPMCryptokiToken, TPMCkMachineSIDType)
    XML_ELEMENT(QORUserConfiguration, ConfigMachineSidType)
    XML_ELEMENT(QORTPMFeatureArchive, FeatureMachineSidType)
    XML_ELEMENT(QORResourceLinkageData, RvResourceURIType)
    XML_ELEMENT(QORTPMStrongCryptoProvider, TPMCspMachineSIDType)
};

struct MultipleAccountsUserSIDType : BaseUserDataType {
    XML_LOCAL_TYPE(MultipleAccountsUserSIDType, BaseUserDataType)
    XML_ELEMENT(Stores, StoresType)
};

struct MultipleAccountsMachineSIDType : BaseMachineDataType {
    XML_LOCAL_TYPE(MultipleAccountsMachineSIDType, BaseMachineDataType)
    XML_ELEMENT(UserSID, MultipleAccountsUserSIDType)
};

struct QORBackupConfigurationArchiveType : XmlNodeHolder {
    XML_LOCAL_TYPE(QORBackupConfigurationArchiveType, XmlNodeHolder)
    XML_ELEMENT(Control, BaseControlType)
    XML_ELEMENT(Configuration, RvResourceURIType)
};

struct QORPwdResetCodeArchiveType : XmlNodeHolder {
    XML_LOCAL_TYPE(QORPwdResetCodeArchiveType, XmlNodeHolder)
    XML_ELEMENT(Control, BaseControlType)
    XML_ELEMENT(UPRCode, BaseBinaryDataType)
};

struct QORPwdResetUserDataArchiveType : XmlNodeHolder {
    XML_LOCAL_TYPE(QORPwdResetUserDataArchiveType, XmlNodeHolder)
    XML_ELEMENT(Control, BaseControlType)
    XML_ELEMENT(UPREnvK, UPREnvKType)
};

struct QORRvMultipleAccountsArchiveType : XmlNodeHolder {
    XML_LOCAL_TYPE(QORRvMultipleAccountsArchiveType, XmlNodeHolder)
    XML_ELEMENT(Control, BaseControlType)
    XML_ELEMENT(DestinationInfo, MigDestInfoType)
    XML_ELEMENT(MachineSID, MultipleAccountsMachineSIDType)
};

struct QORRvSingleAccountArchiveType : XmlNodeHolder {
    XML_LOCAL_TYPE(QORRvSingleAccountArchiveType, XmlNodeHolder)
    XML_ELEMENT(Control, BaseControlType)
    XML_ELEMENT(MachineSID, BaseMachineDataType)
};

struct QORRvTokenArchiveType : TokenDataType {
    XML_LOCAL_TYPE(QORRvTokenArchiveType, TokenDataType)
    XML_ELEMENT(Control, BaseControlType)
};

struct QORStores : xmlbind::XmlDocument<QORStores> {
    XML_NAMED_TYPE(QORStores, XmlDocument)
    XML_ELEMENT(QORBackupConfigurationArchive, QORBackupConfigurationArchiveType)
    XML_ELEMENT(QORPwdResetCodeArchive, QORPwdResetCodeArchiveType)
    XML_ELEMENT(QORPwdResetUserDataArchive, QORPwdResetUserDataArchiveType)
    XML_ELEMENT(QORRvMultipleAccountsArchive, QORRvMultipleAccountsArchiveType)
    XML_ELEMENT(QORRvSingleAccountArchive, QORRvSingleAccountArchiveType)
    XML_ELEMENT(QORRvTokenArchive, QORRvTokenArchiveType)
};

}  // namespace ZURARADir
