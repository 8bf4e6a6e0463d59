#pragma once

#include "core/store.h"
#include "platform/files.h"

namespace ZURARADir {

/// What the manager drives and the CRVArchive facade forwards to; the contracts are written there.
class CRVArchive2 : public CRVObject2 {
public:
    void SetUserSid(const std::wstring& sid) override;
    void SetVersion(const std::wstring& version) override = 0;

    virtual ARC_RESULT Open(const std::wstring& path, std::uint32_t desiredAccess,
                            std::uint32_t creationDisposition) = 0;
    virtual ARC_RESULT Close() = 0;

    /// Raises the failures of writing; the result is that of telling the shared registry.
    virtual ARC_RESULT Save() = 0;
    virtual ARC_RESULT Clear(std::uint32_t mode) = 0;
    virtual ARC_RESULT AddStore(const CRVStore2* store) = 0;
    virtual ARC_RESULT RemoveStore(const CRVStore2* store) = 0;
    virtual ARC_RESULT LookupStore(const CRVStore2* store) = 0;
    virtual ARC_RESULT SetStore(const CRVStore2* store) = 0;
    virtual ARC_RESULT GetAllStores(StoreList& stores) = 0;
    virtual ARC_RESULT GetStore(StorePtr& store, TYPE_RV_STORE type, std::uint32_t desiredAccess,
                                std::uint32_t creationDisposition, const std::wstring& machineSid,
                                const std::wstring& userSid) = 0;
    virtual ARC_RESULT GetDefaultStore(StorePtr& store, std::uint32_t desiredAccess,
                                       std::uint32_t creationDisposition) = 0;

    /// The version recorded in the document. The const overload gives the object's own.
    virtual std::wstring GetVersion() = 0;
    using CRVObject2::GetVersion;

    virtual ARC_RESULT LookupObject(IRVDataSet& dataSet, TYPE_RV_FILLMODE mode) = 0;
    virtual void SetSharedDataConnection(void* sharedRegistry, void* managementMutex) = 0;

    /// These raise their failures, and do nothing where no transaction applies.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    virtual void AbortTransaction() = 0;

    virtual ARC_RESULT RegisterInSharedData(bool disconnect) = 0;

    const std::wstring& GetPath() const { return path_; }

    /// The attributes of a new file.
    void SetFlagsAndAttributes(std::uint32_t attributes) { fileAttributes_ = attributes; }

protected:
    explicit CRVArchive2(TYPE_RV_ARCHIVE type) : archiveType_(type) {}

    /// Raises ARC_E_FAILED when the document is too new.
    void CheckFileVersion();

    /// For the version of a store that is written: raises ARC_E_INVALID_ARG when it is too new, and
    /// adopts it when it is newer than the document's.
    void CheckVersion(const std::wstring& version);

    const TYPE_RV_ARCHIVE archiveType_;
    std::wstring path_;
    bool ofCurrentUser_ = true;
    std::uint32_t fileAttributes_ = platform::kFileAttributeNormal;
};

}  // namespace ZURARADir
