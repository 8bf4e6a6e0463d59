#pragma once

#include <memory>
#include <set>

#include "core/archive.h"
#include "platform/named_objects.h"

namespace ZURARADir {

inline constexpr wchar_t kManagementMutexName[] =
    L"Global\\_QORRvArcManagementMutex_{3D51A0C2-9E64-4F1B-8C2A-7B05E6D93F48}";

/// What IRVArcManagement forwards to; the contracts are written there.
class IRVArcManagement2 {
public:
    virtual ARC_RESULT OpenArchive(CRVArchive2*& archive, TYPE_RV_ARCHIVE type,
                                   std::uint32_t desiredAccess, std::uint32_t creationDisposition,
                                   const std::wstring& path, const std::wstring& machineSid,
                                   const std::wstring& userSid) = 0;
    virtual ARC_RESULT CloseArchive(CRVArchive2*& archive) = 0;
    virtual ARC_RESULT SaveArchive(CRVArchive2* archive) = 0;
    virtual ARC_RESULT UnsupportedArchiveOperation(CRVArchive2* archive, std::uint32_t value) = 0;
    virtual ARC_RESULT ClearArchive(CRVArchive2* archive, std::uint32_t mode) = 0;
    virtual ARC_RESULT UnsupportedOperation(std::uint32_t, std::uint32_t, std::uint32_t) = 0;

protected:
    ~IRVArcManagement2() = default;
};

/// The process's one manager, which owns the archives that it has opened.
class CRVArcManagement2 : public CRVBaseObject2, public IRVArcManagement2 {
public:
    /// Both are called with the global critical section held. A forced release only forgets the
    /// manager: it runs while the library is unloaded, when no lock may be waited for.
    static CRVArcManagement2* GetInstance(TYPE_ARCACCESS access);
    static bool ReleaseInstance(bool force);

    ARC_RESULT OpenArchive(CRVArchive2*& archive, TYPE_RV_ARCHIVE type, std::uint32_t desiredAccess,
                           std::uint32_t creationDisposition, const std::wstring& path,
                           const std::wstring& machineSid, const std::wstring& userSid) override;
    ARC_RESULT CloseArchive(CRVArchive2*& archive) override;
    ARC_RESULT SaveArchive(CRVArchive2* archive) override;
    ARC_RESULT UnsupportedArchiveOperation(CRVArchive2* archive, std::uint32_t value) override;
    ARC_RESULT ClearArchive(CRVArchive2* archive, std::uint32_t mode) override;
    ARC_RESULT UnsupportedOperation(std::uint32_t, std::uint32_t, std::uint32_t) override;

    /// Closes and deletes an archive for a caller that cannot be told of a failure.
    void DiscardArchive(CRVArchive2* archive) noexcept;

protected:
    virtual TYPE_RV_ARCHIVE DetectArchiveType(const std::wstring& path) = 0;
    virtual std::unique_ptr<CRVArchive2> CreateArchive(TYPE_RV_ARCHIVE type) = 0;
    virtual ARC_RESULT ConnectSharedData(CRVArchive2* archive) = 0;

    /// Without the mutex the manager still works, and excludes no other process.
    ARC_RESULT OpenManagementMutex();
    platform::NamedMutex* ManagementMutex() const { return managementMutex_.get(); }

    void DiscardOpenArchives() noexcept;

private:
    static bool IsSystemRequestWithoutUser(TYPE_RV_ARCHIVE type, const std::wstring& path,
                                           const std::wstring& userSid);

    /// Runs one of the archive's own operations under the management mutex.
    template <class Operation>
    ARC_RESULT Exclusively(CRVArchive2* archive, const Operation& operation);

    void AddOpenArchive(CRVArchive2* archive);
    bool IsOpenArchive(CRVArchive2* archive) const;
    void RemoveOpenArchive(CRVArchive2* archive);
    CRVArchive2* TakeFirstOpenArchive();
    bool HasNoOpenArchives() const;

    std::set<CRVArchive2*> openArchives_;
    std::unique_ptr<platform::NamedMutex> managementMutex_;
};

}  // namespace ZURARADir
