#pragma once

#include "formats/xml/binding.h"

/// The archive schema: what all archives and stores are made of.
namespace ZURARADir {

using xmlbind::XmlNodeHolder;

using SimpleStringType = xmlbind::SimpleType<xmlbind::xs::String>;
using SimpleUnsignedLongType = xmlbind::SimpleType<xmlbind::xs::UnsignedLong>;
using SimpleAnyURIType = xmlbind::SimpleType<xmlbind::xs::AnyURI>;
using SimpleHexBinaryType = xmlbind::SimpleType<xmlbind::xs::HexBinary>;
using SimpleBooleanType = xmlbind::SimpleType<xmlbind::xs::Boolean>;
using BinaryDataTextType = SimpleHexBinaryType;
using VerifyDataTextType = SimpleHexBinaryType;

struct BaseControlType : XmlNodeHolder {
    XML_NAMED_TYPE(BaseControlType, XmlNodeHolder)
    XML_ELEMENT(Version, SimpleStringType)
    XML_ELEMENT(StorageContext, SimpleStringType)
    XML_ELEMENT(StorageType, SimpleUnsignedLongType)
    XML_ELEMENT(ModuleId, SimpleUnsignedLongType)
    XML_ELEMENT(ArchiveId, SimpleUnsignedLongType)
    XML_ELEMENT(ModStamp, SimpleStringType)
    XML_ELEMENT(ArchiveLabel, SimpleStringType)
    XML_ELEMENT(ArcThumbId, SimpleStringType)
};

// Accounts

struct MPropertiesType : XmlNodeHolder {
    XML_LOCAL_TYPE(MPropertiesType, XmlNodeHolder)
    XML_ATTRIBUTE(Modified, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
    XML_ATTRIBUTE(SRKVerify, String)
};

struct UPropertiesType : XmlNodeHolder {
    XML_LOCAL_TYPE(UPropertiesType, XmlNodeHolder)
    XML_ATTRIBUTE(Modified, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
    XML_ATTRIBUTE(SRKVerify, String)
};

struct SPropertiesType : XmlNodeHolder {
    XML_LOCAL_TYPE(SPropertiesType, XmlNodeHolder)
    XML_ATTRIBUTE(Modified, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
};

struct BaseMachineDataType : XmlNodeHolder {
    XML_NAMED_TYPE(BaseMachineDataType, XmlNodeHolder)
    XML_ATTRIBUTE(Id, String)
    XML_ATTRIBUTE(Version, String)
    XML_ELEMENT(MProperties, MPropertiesType)
    XML_ELEMENT(Name, SimpleStringType)
};

struct BaseUserDataType : XmlNodeHolder {
    XML_NAMED_TYPE(BaseUserDataType, XmlNodeHolder)
    XML_ATTRIBUTE(Id, String)
    XML_ELEMENT(UProperties, UPropertiesType)
    XML_ELEMENT(Name, SimpleStringType)
};

// Binary values

struct DPropertiesType : XmlNodeHolder {
    XML_LOCAL_TYPE(DPropertiesType, XmlNodeHolder)
    XML_ATTRIBUTE(Modified, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
};

struct BinaryDataType : BinaryDataTextType {
    XML_LOCAL_TYPE(BinaryDataType, BinaryDataTextType)
};

struct VerifyDataType : VerifyDataTextType {
    XML_LOCAL_TYPE(VerifyDataType, VerifyDataTextType)
};

/// Bytes in BinaryData, and their SHA-1 digest in VerifyData.
struct BaseBinaryDataType : XmlNodeHolder {
    XML_NAMED_TYPE(BaseBinaryDataType, XmlNodeHolder)
    XML_ELEMENT(DProperties, DPropertiesType)
    XML_ELEMENT(BinaryData, BinaryDataType)
    XML_ELEMENT(VerifyData, VerifyDataType)
};

struct EncSchemaBinDataType : BaseBinaryDataType {
    XML_NAMED_TYPE(EncSchemaBinDataType, BaseBinaryDataType)
    XML_ATTRIBUTE(EncSchema, UnsignedLong)
    XML_ATTRIBUTE(PlainTextSize, UnsignedLong)
};

}  // namespace ZURARADir
