#include "core/management.h"

#include <utility>

#include "core/errors.h"
#include "core/locks.h"
#include "core/xml_archive.h"
#include "core/xml_management.h"
#include "platform/accounts.h"

namespace ZURARADir {
namespace {

CRVArcManagement2* instance = nullptr;
int references = 0;

}  // namespace

CRVArcManagement2* CRVArcManagement2::GetInstance(TYPE_ARCACCESS access) {
    if (!instance && access == TYPE_ARCACCESS_XML) {
        instance = new CRVXmlArcManagement;
        references = 0;
    }
    references += instance ? 1 : 0;
    return instance;
}

bool CRVArcManagement2::ReleaseInstance(bool force) {
    if (!instance) {
        return false;
    }
    if (force) {
        instance = nullptr;
    } else if (--references == 0) {
        delete std::exchange(instance, nullptr);
    }
    return true;
}

ARC_RESULT CRVArcManagement2::OpenArchive(CRVArchive2*& archive, TYPE_RV_ARCHIVE type,
                                          std::uint32_t desiredAccess,
                                          std::uint32_t creationDisposition,
                                          const std::wstring& path, const std::wstring& machineSid,
                                          const std::wstring& userSid) {
    archive = nullptr;
    return Guarded([&] {
        Require(creationDisposition == ARC_OPEN_EXISTING ||
                    !IsSystemRequestWithoutUser(type, path, userSid),
                ARC_E_FAILED);
        auto opened =
            CreateArchive(type == TYPE_RV_ARCHIVE_UNKNOWN ? DetectArchiveType(path) : type);
        opened->SetMachineSid(machineSid.empty() ? GetCurrentMachineSid() : machineSid);
        if (!userSid.empty()) {
            opened->SetUserSid(userSid);
        }
        {
            const std::scoped_lock lock(GlobalCriticalSection());
            ConnectSharedData(opened.get());
        }

        Check(opened->Open(path, desiredAccess, creationDisposition));
        try {
            if ((desiredAccess & ARC_ACCESS_WRITE) != 0) {
                opened->BeginTransaction();
            }
            AddOpenArchive(opened.get());
        } catch (...) {
            DiscardArchive(opened.release());
            throw;
        }
        archive = opened.release();
    });
}

template <class Operation>
ARC_RESULT CRVArcManagement2::Exclusively(CRVArchive2* archive, const Operation& operation) {
    const CRvArcSyncMutexObj lock(ManagementMutex());
    Require(archive != nullptr, ARC_E_INVALID_ARG);
    return operation();
}

ARC_RESULT CRVArcManagement2::CloseArchive(CRVArchive2*& archive) {
    return Guarded(kElseUnexpected, [&] {
        Check(Exclusively(archive, [&] {
            Require(IsOpenArchive(archive), ARC_E_INVALID_ARCHIVE);
            return archive->Close();
        }));
        RemoveOpenArchive(archive);
        archive->AbortTransaction();
        delete std::exchange(archive, nullptr);
    });
}

ARC_RESULT CRVArcManagement2::SaveArchive(CRVArchive2* archive) {
    return Guarded(kElseUnexpected, [&] {
        Check(Exclusively(archive, [&] { return archive->Save(); }));
        archive->CommitTransaction();
    });
}

ARC_RESULT CRVArcManagement2::UnsupportedArchiveOperation(CRVArchive2*, std::uint32_t) {
    Guarded([&] { const CRvArcSyncMutexObj lock(ManagementMutex()); });
    return ARC_E_FAILED;
}

ARC_RESULT CRVArcManagement2::ClearArchive(CRVArchive2* archive, std::uint32_t mode) {
    return Guarded(kElseUnexpected, [&] {
        const ARC_RESULT result = Exclusively(archive, [&] { return archive->Clear(mode); });
        if (result == ARC_S_OK || result == ARC_E_NOT_FOUND) {
            archive->CommitTransaction();
        } else {
            archive->AbortTransaction();
        }
        return result;
    });
}

ARC_RESULT CRVArcManagement2::UnsupportedOperation(std::uint32_t, std::uint32_t, std::uint32_t) {
    return ARC_E_FAILED;
}

void CRVArcManagement2::DiscardArchive(CRVArchive2* archive) noexcept {
    Guarded([&] { return Exclusively(archive, [&] { return archive->Close(); }); });
    RemoveOpenArchive(archive);
    delete archive;
}

void CRVArcManagement2::DiscardOpenArchives() noexcept {
    while (!HasNoOpenArchives()) {
        DiscardArchive(TakeFirstOpenArchive());
    }
}

ARC_RESULT CRVArcManagement2::OpenManagementMutex() {
    return Guarded([&] {
        managementMutex_ = platform::NamedMutex::OpenOrCreate(kManagementMutexName);
        Require(managementMutex_ != nullptr, ARC_E_SYSTEM);
    });
}

bool CRVArcManagement2::IsSystemRequestWithoutUser(TYPE_RV_ARCHIVE type, const std::wstring& path,
                                                   const std::wstring& userSid) {
    return CRVXmlArchive::IsUserArchiveType(type) && path.empty() && userSid.empty() &&
           platform::IsLocalSystem();
}

void CRVArcManagement2::AddOpenArchive(CRVArchive2* archive) {
    const std::scoped_lock lock(GlobalCriticalSection());
    Require(archive != nullptr, ARC_E_FAILED);
    openArchives_.insert(archive);
}

bool CRVArcManagement2::IsOpenArchive(CRVArchive2* archive) const {
    const std::scoped_lock lock(GlobalCriticalSection());
    return openArchives_.contains(archive);
}

void CRVArcManagement2::RemoveOpenArchive(CRVArchive2* archive) {
    const std::scoped_lock lock(GlobalCriticalSection());
    openArchives_.erase(archive);
}

CRVArchive2* CRVArcManagement2::TakeFirstOpenArchive() {
    const std::scoped_lock lock(GlobalCriticalSection());
    return openArchives_.extract(openArchives_.begin()).value();
}

bool CRVArcManagement2::HasNoOpenArchives() const {
    const std::scoped_lock lock(GlobalCriticalSection());
    return openArchives_.empty();
}

}  // namespace ZURARADir
