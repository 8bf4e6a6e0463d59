#include "qorrvarc/management.h"

#include <utility>

#include "api/facade_lists.h"
#include "core/errors.h"
#include "core/management.h"

namespace ZURARADir {
namespace {

CRVArchive2* ArchiveOf(const CRVArchive* facade) {
    return facade ? facade->GetArchivePointer() : nullptr;
}

}  // namespace

CRVArcManagement::CRVArcManagement(CRVArcManagement2* manager) : manager_(manager) {}

ARC_RESULT CRVArcManagement::OpenArchive(CRVArchive*& archive, TYPE_RV_ARCHIVE type,
                                         std::uint32_t desiredAccess,
                                         std::uint32_t creationDisposition,
                                         const std::wstring& path, const std::wstring& machineSid,
                                         const std::wstring& userSid) {
    // Made first, so that no archive is ever open without a facade through which to close it.
    std::unique_ptr<CRVArchive> facade(new CRVArchive(nullptr));
    CRVArchive2* opened = nullptr;
    const ARC_RESULT result = manager_->OpenArchive(opened, type, desiredAccess,
                                                    creationDisposition, path, machineSid, userSid);
    if (result == ARC_S_OK) {
        facade->object_.reset(opened);
        archive = facade.release();
    }
    return result;
}

ARC_RESULT CRVArcManagement::CloseArchive(CRVArchive*& archive) {
    if (!archive) {
        return ARC_E_INVALID_ARG;
    }
    auto* closing = static_cast<CRVArchive2*>(archive->object_.release());
    const ARC_RESULT result = manager_->CloseArchive(closing);
    archive->object_.reset(closing);
    if (result == ARC_S_OK) {
        delete std::exchange(archive, nullptr);
    }
    return result;
}

ARC_RESULT CRVArcManagement::SaveArchive(CRVArchive* archive) {
    return manager_->SaveArchive(ArchiveOf(archive));
}

ARC_RESULT CRVArcManagement::UnsupportedArchiveOperation(CRVArchive* archive, std::uint32_t value) {
    return archive ? manager_->UnsupportedArchiveOperation(ArchiveOf(archive), value)
                   : ARC_E_INVALID_ARG;
}

ARC_RESULT CRVArcManagement::ClearArchive(CRVArchive* archive, std::uint32_t mode) {
    return manager_->ClearArchive(ArchiveOf(archive), mode);
}

ARC_RESULT CRVArcManagement::UnsupportedOperation(std::uint32_t first, std::uint32_t second,
                                                  std::uint32_t third) {
    return manager_->UnsupportedOperation(first, second, third);
}

CRVArcArchiveWrapper::CRVArcArchiveWrapper(IRVArcManagement* manager) : manager_(manager) {
    LiveFacades<CRVArcArchiveWrapper>::Add(this);
}

CRVArcArchiveWrapper::~CRVArcArchiveWrapper() {
    CloseArchive();
    LiveFacades<CRVArcArchiveWrapper>::Remove(this);
}

CRVArcArchiveWrapper::CRVArcArchiveWrapper(CRVArcArchiveWrapper&& other) noexcept
    : CRVArcArchiveWrapper(nullptr) {
    *this = std::move(other);
}

CRVArcArchiveWrapper& CRVArcArchiveWrapper::operator=(CRVArcArchiveWrapper&& other) noexcept {
    if (this != &other) {
        CloseArchive();
        archive_ = std::exchange(other.archive_, nullptr);
        manager_ = other.manager_;
    }
    return *this;
}

ARC_RESULT CRVArcArchiveWrapper::OpenArchive(TYPE_RV_ARCHIVE type, std::uint32_t desiredAccess,
                                             std::uint32_t creationDisposition,
                                             const std::wstring& path,
                                             const std::wstring& machineSid,
                                             const std::wstring& userSid) {
    if (archive_ || !manager_) {
        return ARC_E_FAILED;
    }
    return manager_->OpenArchive(archive_, type, desiredAccess, creationDisposition, path,
                                 machineSid, userSid);
}

ARC_RESULT CRVArcArchiveWrapper::CloseArchive() {
    if (!archive_) {
        return ARC_S_OK;
    }
    const ARC_RESULT result = manager_ ? manager_->CloseArchive(archive_) : ARC_E_FAILED;
    delete std::exchange(archive_, nullptr);
    return result;
}

ARC_RESULT CRVArcArchiveWrapper::SaveArchive() {
    return archive_ && manager_ ? manager_->SaveArchive(archive_) : ARC_E_FAILED;
}

ARC_RESULT CRVArcArchiveWrapper::ClearArchive(std::uint32_t mode) {
    return archive_ && manager_ ? manager_->ClearArchive(archive_, mode) : ARC_E_FAILED;
}

CRVArcArchiveWrapper::operator CRVArchive*() const {
    return archive_;
}

CRVArchive* CRVArcArchiveWrapper::operator->() const {
    return archive_;
}

}  // namespace ZURARADir
