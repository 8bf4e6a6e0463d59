#include "core/bytes.h"
#include "core/errors.h"
#include "core/keyed_children.h"
#include "core/locks.h"
#include "core/shared/shared_data.h"
#include "platform/process.h"

namespace ZURARADir {
namespace {

KeyedChildren<ArchiveListType> EntriesById(const ShQORArcDataType& root) {
    return {root.ArchiveListMember(), ArchiveListType::kRecThumbId};
}

/// By its identifier or else, for a file that has been created anew, by its path.
ArchiveListType FindEntry(const ShQORArcDataType& root, const CRvShDataSet& record) {
    const ArchiveListType entry = EntriesById(root).Last(record.arcId);
    return entry
               ? entry
               : KeyedChildren(root.ArchiveListMember(), ArchiveListType::kName).Last(record.name);
}

/// Everything that the three operations read alike.
ArcSyncInfoType ReadEntry(const ArchiveListType& entry, CRvShDataSet& record) {
    Require(static_cast<bool>(entry), ARC_E_NOT_FOUND);
    record.userSid = entry.GetUserSid();
    record.name = entry.GetName();
    ArcSyncInfoType sync = entry.GetArcSyncInfo();
    const AccessModeType access = sync.GetAccessMode();
    record.accessMode = Low32(access.GetAccessMode());
    record.openMode = Low32(access.GetOpenMode());
    record.operationMode = Low32(access.GetOperationMode());
    return sync;
}

ArchiveListType AppendEntry(const ShQORArcDataType& root) {
    ArchiveListType entry = root.AppendArchiveList();
    const ArcSyncInfoType sync = entry.AppendArcSyncInfo();
    sync.AppendAccessMode();
    sync.AppendConsumer();
    return entry;
}

void WriteEntry(const ArchiveListType& entry, const CRvShDataSet& record, std::uint32_t revision) {
    entry.SetRecThumbId(record.arcId);
    entry.SetUserSid(record.userSid);
    entry.SetName(record.name);

    const ArcSyncInfoType sync = entry.GetArcSyncInfo();
    sync.GetOrAppendTimeStamp().SetValue(record.timeStamp);
    sync.GetOrAppendRevision().SetValue(revision);
    sync.SetArcConnectCount(record.connectCount);

    const AccessModeType access = sync.GetAccessMode();
    access.SetAccessMode(record.accessMode);
    access.SetOpenMode(record.openMode);
    access.SetOperationMode(record.operationMode);

    const ConsumerType consumer = sync.GetConsumer();
    consumer.SetProcessId(platform::CurrentProcessId());
    consumer.SetThreadId(platform::CurrentThreadId());
}

}  // namespace

template <class Operation>
ARC_RESULT CRvSharedData::WithDocument(const CRvShDataSet& record, const Operation& operation) {
    return Guarded([&] {
        Require(!record.arcId.empty() && !record.name.empty(), ARC_E_INVALID_ARG);
        const CRvArcSyncMutexObj lock(mutex_.get());
        Require(changeEvent_ && changeEvent_->Reset(), ARC_E_SYSTEM);
        operation(LoadDocument());
    });
}

ARC_RESULT CRvSharedData::QueryArchiveEntry(CRvShDataSet& record) {
    return WithDocument(record, [&](const QorRvArcMap& document) {
        const ShQORArcDataType root = GetRootElement(document);
        const ArcSyncInfoType sync = ReadEntry(FindEntry(root, record), record);
        record.timeStamp = sync.GetTimeStamp().GetValue();
        record.revision = Low32(sync.GetRevision().GetValue());
        record.stateFlags = Low32(root.GetShDataState().FlagsMember().GetOr(0));
    });
}

ARC_RESULT CRvSharedData::CommitArchiveRevision(CRvShDataSet& record) {
    return WithDocument(record, [&](const QorRvArcMap& document) {
        const ArcSyncInfoType sync = ReadEntry(FindEntry(GetRootElement(document), record), record);
        record.revision = Low32(sync.GetRevision().GetValue() + 1);
        sync.GetTimeStamp().SetValue(record.timeStamp);
        sync.GetRevision().SetValue(record.revision);
        Require(WriteDocument(true, document) == ARC_S_OK, ARC_E_SYSTEM);
    });
}

ARC_RESULT CRvSharedData::UpdateArchiveRegistration(CRvShDataSet& record, bool deregister) {
    return WithDocument(record, [&](const QorRvArcMap& document) {
        const ShQORArcDataType root = GetRootElement(document);
        ArchiveListType entry = FindEntry(root, record);
        std::uint32_t revision = 1;
        if (entry || deregister) {
            const ArcSyncInfoType sync = ReadEntry(entry, record);
            entry.SetRecThumbId(record.arcId);
            record.timeStamp = sync.GetTimeStamp().GetValue();
            revision = Low32(sync.GetRevision().GetValue());
            const std::uint32_t count = Low32(sync.GetArcConnectCount());
            record.connectCount = deregister ? count - 1 : count + 1;
            record.status = CRvShDataSet::kStatusFound;
        } else {
            entry = AppendEntry(root);
            record.connectCount = 1;
            record.status = CRvShDataSet::kStatusAdded;
        }

        if (record.connectCount != 0) {
            WriteEntry(entry, record, revision);
        } else {
            EntriesById(root).RemoveFirst(record.arcId);
        }
        record.revision = deregister ? 0 : revision;
        Require(WriteDocument(true, document) == ARC_S_OK, ARC_E_SYSTEM);
    });
}

}  // namespace ZURARADir
