#pragma once

#include "formats/xml/binding.h"
#include "formats/xml/document.h"

/// The schema of the file that backs up a TPM's owner authorization.
namespace ZURARADir {

using xmlbind::XmlNodeHolder;

using ownerAuthType = xmlbind::SimpleType<xmlbind::xs::Base64Binary>;

struct tpmInfoType : XmlNodeHolder {
    XML_LOCAL_TYPE(tpmInfoType, XmlNodeHolder)
    XML_ATTRIBUTE_NAMED(ManufacturerId, "manufacturerId", Int)
};

struct tpmOwnerDataType : XmlNodeHolder {
    XML_LOCAL_TYPE(tpmOwnerDataType, XmlNodeHolder)
    XML_ATTRIBUTE_NAMED(Version, "version", String)
    XML_ATTRIBUTE_NAMED(SoftwareAuthor, "softwareAuthor", String)
    XML_ATTRIBUTE_NAMED(MachineName, "machineName", String)
    XML_ATTRIBUTE_NAMED(CreationUser, "creationUser", String)
    XML_ATTRIBUTE_NAMED(CreationDate, "creationDate", DateTime)
    XML_ELEMENT_NAMED(TpmInfo, "tpmInfo", tpmInfoType)
    XML_ELEMENT_NAMED(OwnerAuth, "ownerAuth", ownerAuthType)
};

struct tpmOwnerData : xmlbind::XmlDocument<tpmOwnerData> {
    XML_NAMED_TYPE(tpmOwnerData, XmlDocument)
    XML_ELEMENT_NAMED(OwnerAuth, "ownerAuth", ownerAuthType)
    XML_ELEMENT_NAMED(TpmInfo, "tpmInfo", tpmInfoType)
    XML_ELEMENT_NAMED(TpmOwnerData, "tpmOwnerData", tpmOwnerDataType)
};

}  // namespace ZURARADir
