#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/archive.h"
#include "core/archive_description.h"
#include "core/archive_file.h"
#include "core/locks.h"
#include "core/transaction_client.h"
#include "core/xml_store.h"

namespace ZURARADir {

class CRvSharedData;
struct CRvShDataSet;

/// The base of every archive kind: the document, its file, the locks, the entry in the shared
/// registry and the service's transaction. A kind says where its stores lie in the document.
class CRVXmlArchive : public CRVArchive2 {
public:
    // xml_archive.cpp
    void SetVersion(const std::wstring& version) override;
    std::wstring GetVersion() override;
    using CRVArchive2::GetVersion;
    static bool IsMachineArchiveType(TYPE_RV_ARCHIVE type);
    static bool IsUserArchiveType(TYPE_RV_ARCHIVE type);

    // xml_archive_file.cpp
    ARC_RESULT Open(const std::wstring& path, std::uint32_t desiredAccess,
                    std::uint32_t creationDisposition) override;
    ARC_RESULT Close() override;
    ARC_RESULT Save() override;

    // xml_archive_stores.cpp
    ARC_RESULT Clear(std::uint32_t mode) override;
    ARC_RESULT AddStore(const CRVStore2* store) override;
    ARC_RESULT RemoveStore(const CRVStore2* store) override;
    ARC_RESULT LookupStore(const CRVStore2* store) override;
    ARC_RESULT SetStore(const CRVStore2* store) override;
    ARC_RESULT GetAllStores(StoreList& stores) override;
    ARC_RESULT GetStore(StorePtr& store, TYPE_RV_STORE type, std::uint32_t desiredAccess,
                        std::uint32_t creationDisposition, const std::wstring& machineSid,
                        const std::wstring& userSid) override;
    ARC_RESULT GetDefaultStore(StorePtr& store, std::uint32_t desiredAccess,
                               std::uint32_t creationDisposition) override;
    ARC_RESULT LookupObject(IRVDataSet& dataSet, TYPE_RV_FILLMODE mode) override;

    // xml_archive_sharing.cpp
    ARC_RESULT SetOpAttribs(std::uint32_t flags, std::uint32_t desiredAccess,
                            std::uint32_t creationDisposition) override;
    void SetSharedDataConnection(void* sharedRegistry, void* managementMutex) override;
    ARC_RESULT RegisterInSharedData(bool disconnect) override;

    // xml_archive_transactions.cpp
    void BeginTransaction() override;
    void CommitTransaction() override;
    void AbortTransaction() override;

    /// A store over a copy of the element, or an empty one if the handle has no node. Raises
    /// ARC_E_FAILED for an unknown kind. Defined in catalog/.
    static std::unique_ptr<CRVXmlStore> CreateStore(const XmlNodeHolder& element,
                                                    TYPE_RV_STORE type);

protected:
    /// What the store operations are asked for. Empty SIDs stand for the archive's own.
    struct StoreRequest {
        TYPE_RV_STORE type;
        std::uint32_t disposition;
        std::wstring machineSid = {};
        std::wstring userSid = {};

        /// Raise ARC_E_INVALID_ARG. Only an account's own stores can be created anew.
        void RequireOpenOrCreateAlways() const;
        void RequireOpen() const;
    };

    explicit CRVXmlArchive(const ArchiveDescription& description);

    /// The base has no default path and raises ARC_E_INVALID_ARG.
    virtual std::wstring GetDefaultPath() const;
    virtual bool HasDefaultFilePath() const { return description_.defaultFile != nullptr; }

    /// Lets a kind choose the file's attributes once the path is known.
    virtual void ClassifyFileLocation() {}
    virtual std::vector<std::wstring> GetFileExtensions() const { return {L".xml"}; }

    /// The comment ahead of the document element, unless it is empty.
    virtual std::string_view GetPageHeader() const { return {}; }

    /// The store operations of a kind may return a failure or raise it. Only Clear tells the two
    /// apart: it goes on without a default store when that is returned, and ends when it is raised.
    /// LookupStoreImpl returns ARC_E_NOT_FOUND, and a WriteStoreImpl that fails changes nothing.
    virtual ARC_RESULT GetStoreImpl(StorePtr& store, const StoreRequest& request) = 0;
    virtual ARC_RESULT GetDefaultStoreImpl(StorePtr& store, std::uint32_t disposition);
    virtual ARC_RESULT LookupStoreImpl(const CRVStore2& store) = 0;
    virtual ARC_RESULT WriteStoreImpl(const CRVStore2& store) = 0;
    virtual ARC_RESULT RemoveStoreImpl(const CRVStore2& store) = 0;
    virtual ARC_RESULT EnumStoresImpl(StoreList& stores) = 0;

    virtual void SyncDocument() { RefreshIfChanged(); }
    virtual std::vector<xmlbind::Attribute> GetNamespaceDeclarations() const;

    /// What LookupObject copies into a control data set.
    virtual BaseControlType GetControlData() const { return GetControlElement(); }

    /// Fills the Control element of the new document from the description.
    void InitControlData();

    /// The document element, whatever its name. Raises ARC_E_INVALID_ARCHIVE when a failed reload
    /// has left no document.
    XmlNodeHolder DocumentElement() const;
    BaseControlType GetControlElement() const;
    bool HasControlElement() const { return static_cast<bool>(GetControlElement()); }
    bool IsOwnerDataDocument() const;

    /// Raises ARC_E_INVALID_ARG for any kind of store but the default one.
    void RequireOwnKind(TYPE_RV_STORE type) const;

    /// CreateStore, for an account and with a version.
    static StorePtr MakeStore(const XmlNodeHolder& element, TYPE_RV_STORE type, Identity account,
                              const std::wstring& version);

    /// An empty store with fresh machine properties and the archive's version.
    StorePtr MakeStampedStore(TYPE_RV_STORE type, Identity account) const;

    /// The root of the store's private copy.
    static BaseMachineDataType RootOf(const CRVStore2& store);

    /// Gives a new machine element its SID, or the archive's for an empty one, and its properties.
    void SetMachineElementProperties(const BaseMachineDataType& element,
                                     const std::wstring& sid) const;
    static void UpdateMachineProperties(const BaseMachineDataType& element);

    const ArchiveDescription description_;
    bool registers_ = true;
    bool keepsFileOpen_ = false;

private:
    void SetArchivePath(const std::wstring& path);
    void ApplyDisposition();
    void CreateNewFile();
    void BuildSaveDocument();
    Bytes SerializeDocument();
    void ReloadDocument();
    void LoadDocument();
    void ValidateDocument() const;
    Bytes ReadArchiveFile() const;
    Bytes ReadKeptFile();
    void WriteArchiveFile(ByteSpan content) const;
    void WriteKeptFile(ByteSpan content);
    platform::File& KeptFile();

    template <class Operation>
    ARC_RESULT Synced(const Operation& operation);
    void RemoveStores(std::uint32_t mode, const CRVStore2* defaultStore);

    void LockFile();
    CRvShDataSet RegistrationRecord();
    template <class Operation>
    ARC_RESULT UpdateEntry(const Operation& operation);
    ARC_RESULT UpdateSharedDataOnSave();
    CRvShDataSet ReadSharedDataState();
    bool CheckSharedDataChange();
    void RefreshIfChanged();

    bool IsTransactionApplicable() const;
    void EndTransaction(platform::HResult (CRvMgmtSrvTransaction::*ending)());

    QORStores document_ = CreateArchiveDocument();

    /// Fixed by Open, so that neither the spelling nor a later change of folder matters.
    std::wstring fullPath_;
    bool atDefaultPath_ = true;
    std::uint32_t openAccess_ = 0;
    std::unique_ptr<platform::File> keptFile_;

    CRvArcFileMutex fileMutex_;
    platform::NamedMutex* managementMutex_ = nullptr;
    CRvSharedData* sharedData_ = nullptr;

    /// The identifier of the last document, with which an archive that has lost its own can still
    /// leave the registry.
    std::wstring arcId_;
    std::wstring timeStamp_;
    std::uint32_t registryRevision_ = 0;
    std::uint32_t registryState_ = 0;
    bool trustsRegistry_ = true;

    CRvMgmtSrvTransaction transaction_;
    bool transactionActive_ = false;
};

}  // namespace ZURARADir
