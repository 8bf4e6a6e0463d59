#pragma once

#include "formats/xml/binding.h"
#include "formats/xml/document.h"

/// The schema of the machine-wide registry of open archives.
namespace ZURARADir {

using xmlbind::XmlNodeHolder;

using SimpleStringType = xmlbind::SimpleType<xmlbind::xs::String>;
using SimpleUnsignedLongType = xmlbind::SimpleType<xmlbind::xs::UnsignedLong>;

struct ShDataLabelType : SimpleStringType {
    using SimpleStringType::SimpleStringType;
    XML_ATTRIBUTE(MachineId, String)
    XML_ATTRIBUTE(UserId, String)
};

struct ShDataInfoType : XmlNodeHolder {
    XML_LOCAL_TYPE(ShDataInfoType, XmlNodeHolder)
    XML_ATTRIBUTE(CreateProcessId, UnsignedLong)
    XML_ATTRIBUTE(CreateThreadId, UnsignedLong)
    XML_ATTRIBUTE(ShMMFId, UnsignedLong)
    XML_ATTRIBUTE(CommitedSize, UnsignedLong)
};

struct ShTransactionInfoType : XmlNodeHolder {
    XML_LOCAL_TYPE(ShTransactionInfoType, XmlNodeHolder)
    XML_ATTRIBUTE(OpenTransactions, UnsignedLong)
    XML_ATTRIBUTE(TransactionMode, UnsignedLong)
    XML_ATTRIBUTE(OwnerProcessId, UnsignedLong)
    XML_ATTRIBUTE(OwnerThreadId, UnsignedLong)
    XML_ATTRIBUTE(IssuerTime, String)
};

struct ShConnectionInfoType : XmlNodeHolder {
    XML_LOCAL_TYPE(ShConnectionInfoType, XmlNodeHolder)
    XML_ATTRIBUTE(Flags, UnsignedLong)
};

/// Flags counts how often every entry had to be dropped to make room.
struct ShDataStateType : XmlNodeHolder {
    XML_LOCAL_TYPE(ShDataStateType, XmlNodeHolder)
    XML_ATTRIBUTE(Flags, UnsignedLong)
    XML_ATTRIBUTE(Modification, String)
};

struct ConsumerType : SimpleStringType {
    using SimpleStringType::SimpleStringType;
    XML_ATTRIBUTE(ProcessId, UnsignedLong)
    XML_ATTRIBUTE(ThreadId, UnsignedLong)
};

struct AccessModeType : XmlNodeHolder {
    XML_LOCAL_TYPE(AccessModeType, XmlNodeHolder)
    XML_ATTRIBUTE(OpenMode, UnsignedLong)
    XML_ATTRIBUTE(AccessMode, UnsignedLong)
    XML_ATTRIBUTE(OperationMode, UnsignedLong)
};

struct ShArcDataSetSync : XmlNodeHolder {
    XML_NAMED_TYPE(ShArcDataSetSync, XmlNodeHolder)
    XML_ELEMENT(TimeStamp, SimpleStringType)
    XML_ELEMENT(Revision, SimpleUnsignedLongType)
    XML_ELEMENT(Consumer, ConsumerType)
    XML_ELEMENT(AccessMode, AccessModeType)
    XML_ELEMENT(Label, SimpleStringType)
};

struct ArcSyncInfoType : ShArcDataSetSync {
    XML_LOCAL_TYPE(ArcSyncInfoType, ShArcDataSetSync)
    XML_ATTRIBUTE(ArcConnectCount, UnsignedLong)
    XML_ATTRIBUTE(Flags, UnsignedLong)
};

struct StoreSyncInfoType : ShArcDataSetSync {
    XML_LOCAL_TYPE(StoreSyncInfoType, ShArcDataSetSync)
    XML_ATTRIBUTE(StoreThumbId, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
};

/// The entry of one open archive.
struct ArchiveListType : XmlNodeHolder {
    XML_LOCAL_TYPE(ArchiveListType, XmlNodeHolder)
    XML_ATTRIBUTE(RecThumbId, String)
    XML_ATTRIBUTE(UserSid, String)
    XML_ATTRIBUTE(Name, String)
    XML_ATTRIBUTE(Flags, UnsignedLong)
    XML_ELEMENT(ArcSyncInfo, ArcSyncInfoType)
    XML_ELEMENT(StoreSyncInfo, StoreSyncInfoType)
};

struct ShQORArcDataType : XmlNodeHolder {
    XML_LOCAL_TYPE(ShQORArcDataType, XmlNodeHolder)
    XML_ELEMENT(ShDataLabel, ShDataLabelType)
    XML_ELEMENT(ShDataInfo, ShDataInfoType)
    XML_ELEMENT(ShTransactionInfo, ShTransactionInfoType)
    XML_ELEMENT(ShConnectionInfo, ShConnectionInfoType)
    XML_ELEMENT(ShDataState, ShDataStateType)
    XML_ELEMENT(ArchiveList, ArchiveListType)
};

struct QorRvArcMap : xmlbind::XmlDocument<QorRvArcMap> {
    XML_NAMED_TYPE(QorRvArcMap, XmlDocument)
    XML_ELEMENT(ShQORArcData, ShQORArcDataType)
};

}  // namespace ZURARADir
