#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qorrvarc/store.h"

namespace ZURARADir {

class CRVArchive2;

/// An open archive: the content of its file, in memory. It comes from OpenArchive and goes with
/// CloseArchive. When the manager goes first, the archive is closed and the facade is left without
/// an object, to be deleted.
///
/// A store is identified by its kind and its machine SID, and in backup and migration archives by
/// its user SID too. Token, password-reset, owner and backup configuration archives have one store.
/// A facade without a store gives ARC_E_FAILED, a kind that the archive does not keep
/// ARC_E_INVALID_ARG. After a reload that found the file damaged, the operations give
/// ARC_E_INVALID_ARCHIVE until a later reload succeeds.
class QORRVARC_API CRVArchive : public CRVObject {
public:
    /// Closes the archive if it is still open, without saving.
    ~CRVArchive() override;
    CRVArchive(CRVArchive&& other) noexcept;
    CRVArchive& operator=(CRVArchive&& other) noexcept;

    /// Another user than the caller also keeps the archive out of the service's transactions.
    void SetUserSid(const std::wstring& sid) override;

    /// Also writes the version into the archive's control data, which an owner-authorization file
    /// does not have. Throws a CRVArcError* when it cannot.
    void SetVersion(const std::wstring& version) override;

    /// The version in the control data. Throws a CRVArcError* when there is none.
    virtual std::wstring GetVersion();
    using CRVObject::GetVersion;

    /// The path that the archive was opened with, or its kind's default path.
    std::wstring GetPath() const;

    /// Hands out the store of one account, as a private copy that the caller deletes. Empty SIDs
    /// stand for the archive's own, and the access is not read. `store` is set on success only.
    ///
    /// When the store is absent, ARC_OPEN_EXISTING gives ARC_E_NOT_FOUND and ARC_OPEN_ALWAYS a new
    /// one, which joins the archive when it is written. ARC_CREATE_ALWAYS, for account stores only,
    /// gives a new one and removes the old one from the archive at once.
    ARC_RESULT GetStore(CRVStore*& store, TYPE_RV_STORE type, std::uint32_t desiredAccess,
                        std::uint32_t creationDisposition, const std::wstring& machineSid,
                        const std::wstring& userSid);

    /// GetStore for the archive's own kind of store and its own account; in a migration archive,
    /// for the destination. A backup archive has no default store and gives ARC_E_FAILED.
    ARC_RESULT GetDefaultStore(CRVStore*& store, std::uint32_t desiredAccess,
                               std::uint32_t creationDisposition);

    /// Appends a copy of every store to the list. The caller deletes them. An archive of one store
    /// gives ARC_E_NOT_FOUND while that is empty.
    ARC_RESULT GetAllStores(std::vector<CRVStore*>& stores);

    /// Copies the store in, wholly replacing the one of its account. A failure changes nothing.
    ARC_RESULT SetStore(const CRVStore& store);

    /// SetStore, or ARC_E_ALREADY_EXISTS when the archive has that store.
    ARC_RESULT AddStore(const CRVStore& store);

    /// ARC_S_OK when the archive has that store, else ARC_E_NOT_FOUND.
    ARC_RESULT LookupStore(const CRVStore& store);

    /// ARC_E_NOT_FOUND when the archive does not have that store.
    ARC_RESULT RemoveStore(const CRVStore& store);

    /// Fills a CRvArcControlDataSet with the archive's control data. ARC_E_INVALID_ARG for another
    /// kind of data set, ARC_E_FAILED for an empty record. Throws a CRVArcError* with ARC_E_FAILED
    /// for a record that holds something, but no data set.
    ARC_RESULT LookupObject(CRVDataRecord& record, TYPE_RV_FILLMODE mode);

    /// The object behind the facade.
    CRVArchive2* GetArchivePointer() const;

    /// Connects the archive to the manager's shared registry and management mutex, as OpenArchive
    /// has done. Both are objects of the library; null takes the archive away from them.
    void SetSharedDataConnection(void* sharedRegistry, void* managementMutex);

protected:
    /// Takes over an archive that the manager has opened.
    explicit CRVArchive(CRVArchive2* archive);

    /// The steps of the manager's operations, without its locking.
    ARC_RESULT Open(const std::wstring& path, std::uint32_t desiredAccess,
                    std::uint32_t creationDisposition);
    ARC_RESULT Close();
    ARC_RESULT Save();
    ARC_RESULT Clear(std::uint32_t mode);
    void SetFlagsAndAttributes(std::uint32_t flagsAndAttributes);
    void BeginTransaction();
    void CommitTransaction();
    void AbortTransaction();

private:
    friend class CRVArcManagement;
};

/// The stores of an archive, in a list that owns them.
class QORRVARC_API CRVArcStoreIterator {
public:
    /// The archive may be null. The list starts empty.
    explicit CRVArcStoreIterator(CRVArchive* archive);
    ~CRVArcStoreIterator();
    CRVArcStoreIterator(CRVArcStoreIterator&& other) noexcept;
    CRVArcStoreIterator& operator=(CRVArcStoreIterator&& other) noexcept;

    /// Deletes the stores in the list and fills it anew; ARC_E_FAILED without an archive.
    ARC_RESULT GetAllStores();

    /// The list.
    std::vector<CRVStore*>* operator->();

private:
    void CleanupStoresVector();

    CRVArchive* archive_;
    std::vector<CRVStore*> stores_;
};

}  // namespace ZURARADir
