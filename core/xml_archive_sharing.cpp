#include "core/shared/shared_data.h"
#include "core/xml_archive.h"
#include "platform/com.h"

namespace ZURARADir {
namespace {

void MarkSharedDataStale(CRvSharedData* sharedData) {
    if (sharedData) {
        sharedData->SetHeaderState(SharedDataHeader::kStateStale);
    }
}

}  // namespace

void CRVXmlArchive::SetSharedDataConnection(void* sharedRegistry, void* managementMutex) {
    sharedData_ = static_cast<CRvSharedData*>(sharedRegistry);
    managementMutex_ = static_cast<platform::NamedMutex*>(managementMutex);
}

ARC_RESULT CRVXmlArchive::SetOpAttribs(std::uint32_t flags, std::uint32_t desiredAccess,
                                       std::uint32_t creationDisposition) {
    const bool wrote = (desiredAccess_ & ARC_ACCESS_WRITE) != 0;
    const bool writes = (desiredAccess & ARC_ACCESS_WRITE) != 0;
    const ARC_RESULT result = Guarded(kElseUnexpected, [&] {
        if (writes) {
            if (!wrote) {
                LockFile();
            }
            BeginTransaction();
        } else {
            // While this can fail the archive keeps its write access, and so it must keep its lock.
            AbortTransaction();
            fileMutex_.Close();
        }
        return CRVObject2::SetOpAttribs(flags, desiredAccess, creationDisposition);
    });
    if (result != ARC_S_OK && !wrote) {
        fileMutex_.Unlock();
    }
    return result;
}

void CRVXmlArchive::LockFile() {
    if (!fileMutex_.IsValid()) {
        const CRvArcSyncMutexObj lock(managementMutex_);
        fileMutex_.Open(CRvArcFileMutex::BuildName(fullPath_));
    }
    // Wait without the management mutex: the current writer needs it in order to close.
    fileMutex_.Lock();
}

/// Raises ARC_E_SYSTEM when the archive has no identifier or no registry.
CRvShDataSet CRVXmlArchive::RegistrationRecord() {
    if (document_) {
        arcId_ = GetControlElement().GetArcThumbId().GetValue();
    }
    Require(!arcId_.empty() && sharedData_, ARC_E_SYSTEM);
    return {.arcId = arcId_,
            .userSid = identity_.userSid,
            .name = fullPath_,
            .timeStamp = timeStamp_,
            .revision = registryRevision_,
            .openMode = creationDisposition_,
            .accessMode = desiredAccess_,
            .operationMode = flags_,
            .stateFlags = registryState_};
}

/// The archive adopts the revision that comes back, so its own save is no change to it.
template <class Operation>
ARC_RESULT CRVXmlArchive::UpdateEntry(const Operation& operation) {
    return Guarded(kElseFailed, [&] {
        CRvShDataSet record = RegistrationRecord();
        const ARC_RESULT result = operation(record);
        registryRevision_ = record.revision;
        return result;
    });
}

ARC_RESULT CRVXmlArchive::RegisterInSharedData(bool disconnect) {
    // Without COM the registry's text cannot be parsed.
    if (disconnect && !platform::IsComInitialized()) {
        MarkSharedDataStale(sharedData_);
        return ARC_S_OK;
    }
    return UpdateEntry([&](CRvShDataSet& record) {
        return sharedData_->UpdateArchiveRegistration(record, disconnect);
    });
}

ARC_RESULT CRVXmlArchive::UpdateSharedDataOnSave() {
    return UpdateEntry([&](CRvShDataSet& record) {
        record.timeStamp = timeStamp_ = GetUTCTimeStamp();
        return sharedData_->CommitArchiveRevision(record);
    });
}

CRvShDataSet CRVXmlArchive::ReadSharedDataState() {
    CRvShDataSet record = RegistrationRecord();
    Require(sharedData_->QueryArchiveEntry(record) == ARC_S_OK, ARC_E_SYSTEM);
    return record;
}

/// Whether the file must be read again, as it must whenever the registry cannot tell.
bool CRVXmlArchive::CheckSharedDataChange() {
    CRvShDataSet entry;
    if (!document_ || !trustsRegistry_ ||
        Guarded([&] { entry = ReadSharedDataState(); }) != ARC_S_OK) {
        return true;
    }
    const std::pair known(registryState_, registryRevision_);
    const std::pair current(entry.stateFlags, entry.revision);
    // A registry that went backwards has been built anew, and its numbers could repeat ours.
    trustsRegistry_ = current >= known;
    return current != known;
}

void CRVXmlArchive::RefreshIfChanged() {
    Check(Guarded(kElseUnexpected, [&] {
        const CRvArcSyncMutexObj lock(managementMutex_);
        if ((flags_ & ARC_FLAG_RELOAD_ON_CHANGE) != 0 && CheckSharedDataChange()) {
            LoadDocument();
            const CRvShDataSet entry = ReadSharedDataState();
            registryRevision_ = entry.revision;
            registryState_ = entry.stateFlags;
        }
    }));
}

}  // namespace ZURARADir
