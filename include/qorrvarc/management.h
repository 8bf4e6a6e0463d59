#pragma once

#include <cstdint>
#include <string>

#include "qorrvarc/archive.h"

namespace ZURARADir {

class CRVArcManagement2;

/// The process's archive manager. It is never deleted: ArcReleaseInstance gives it back.
/// The operations that are given an archive answer a null one with ARC_E_INVALID_ARG.
class QORRVARC_API IRVArcManagement {
public:
    IRVArcManagement() = default;
    IRVArcManagement(const IRVArcManagement&) = default;
    IRVArcManagement& operator=(const IRVArcManagement&) = default;

    /// Opens an archive, creating its file and folders if the disposition asks for it. `archive` is
    /// set on success only. With ARC_ACCESS_WRITE it waits, without limit, until no other thread or
    /// process has the file open for writing; a reader never waits for a writer to close.
    ///
    /// An empty path stands for the kind's default file. A path must contain ".xml", or ".tpm" for
    /// owner data. Empty SIDs stand for this machine and the calling thread's user; LocalSystem
    /// must give a path or a user to create an archive of a per-user kind.
    virtual ARC_RESULT OpenArchive(CRVArchive*& archive, TYPE_RV_ARCHIVE type,
                                   std::uint32_t desiredAccess, std::uint32_t creationDisposition,
                                   const std::wstring& path, const std::wstring& machineSid,
                                   const std::wstring& userSid) = 0;

    /// Closes the archive without saving, aborts its transaction, deletes the facade and sets the
    /// pointer to null. After a failure the facade remains, to be closed again or deleted.
    virtual ARC_RESULT CloseArchive(CRVArchive*& archive) = 0;

    /// Writes the archive to its file and commits its transaction. The file then holds the whole
    /// new content, on the disk; after a failure, the whole old or the whole new content. Saving
    /// does not ask for write access, so a reader that saves can undo another's changes.
    virtual ARC_RESULT SaveArchive(CRVArchive* archive) = 0;

    /// ARC_E_FAILED for every archive.
    virtual ARC_RESULT UnsupportedArchiveOperation(CRVArchive* archive, std::uint32_t value) = 0;

    /// Removes the default store or all stores, as the ARC_CLEAR_ mode says, leaves an empty
    /// default store where there was one, and saves. An archive of one user or one machine that
    /// lacks its default store gives ARC_E_NOT_FOUND and stays as it is, in either mode.
    virtual ARC_RESULT ClearArchive(CRVArchive* archive, std::uint32_t mode) = 0;

    /// Always ARC_E_FAILED.
    virtual ARC_RESULT UnsupportedOperation(std::uint32_t, std::uint32_t, std::uint32_t) = 0;

protected:
    ~IRVArcManagement() = default;
};

/// Counts one reference on the manager, which TYPE_ARCACCESS_XML creates if there is none. Any
/// other type gives null while there is none.
QORRVARC_API IRVArcManagement* ArcCreateInstance(TYPE_ARCACCESS type);

/// Gives one reference back. The last one closes the archives that are still open, without saving,
/// and destroys the manager. False when there was no manager.
QORRVARC_API bool ArcReleaseInstance();

/// The object behind IRVArcManagement. Only ArcCreateInstance makes it.
class QORRVARC_API CRVArcManagement : public CRVBaseObject, public IRVArcManagement {
public:
    CRVArcManagement(const CRVArcManagement&) = delete;
    CRVArcManagement& operator=(const CRVArcManagement&) = delete;

    ARC_RESULT OpenArchive(CRVArchive*& archive, TYPE_RV_ARCHIVE type, std::uint32_t desiredAccess,
                           std::uint32_t creationDisposition, const std::wstring& path,
                           const std::wstring& machineSid, const std::wstring& userSid) override;
    ARC_RESULT CloseArchive(CRVArchive*& archive) override;
    ARC_RESULT SaveArchive(CRVArchive* archive) override;
    ARC_RESULT UnsupportedArchiveOperation(CRVArchive* archive, std::uint32_t value) override;
    ARC_RESULT ClearArchive(CRVArchive* archive, std::uint32_t mode) override;
    ARC_RESULT UnsupportedOperation(std::uint32_t, std::uint32_t, std::uint32_t) override;

private:
    friend class CRVArchive;
    friend struct ManagerInstance;

    explicit CRVArcManagement(CRVArcManagement2* manager);

    static CRVArcManagement* GetInstance(TYPE_ARCACCESS type);
    static bool ReleaseInstance(bool forced);

    /// Closes the facade's archive, whatever goes wrong, and leaves the facade without it.
    static void Discard(CRVArchive& archive) noexcept;

    CRVArcManagement2* manager_;
};

/// Holds one open archive and closes it, without saving, when it goes out of scope. It may outlive
/// the manager; its operations then give ARC_E_FAILED.
class QORRVARC_API CRVArcArchiveWrapper {
public:
    /// Counts no reference on the manager.
    explicit CRVArcArchiveWrapper(IRVArcManagement* manager);
    ~CRVArcArchiveWrapper();
    CRVArcArchiveWrapper(CRVArcArchiveWrapper&& other) noexcept;
    CRVArcArchiveWrapper& operator=(CRVArcArchiveWrapper&& other) noexcept;

    /// The manager's OpenArchive; ARC_E_FAILED while an archive is open.
    ARC_RESULT OpenArchive(TYPE_RV_ARCHIVE type, std::uint32_t desiredAccess,
                           std::uint32_t creationDisposition, const std::wstring& path,
                           const std::wstring& machineSid, const std::wstring& userSid);

    /// The archive is gone afterwards, whatever the result. ARC_S_OK when none is open.
    ARC_RESULT CloseArchive();

    /// The manager's operations; ARC_E_FAILED when no archive is open.
    ARC_RESULT SaveArchive();
    ARC_RESULT ClearArchive(std::uint32_t mode);

    /// The open archive, or null.
    operator CRVArchive*() const;
    CRVArchive* operator->() const;

private:
    friend class CRVArcManagement;

    CRVArchive* archive_ = nullptr;
    IRVArcManagement* manager_;
};

}  // namespace ZURARADir
