#include "qorrvarc/archive.h"

#include <utility>

#include "api/facade_lists.h"
#include "api/wrapping.h"
#include "core/archive.h"
#include "qorrvarc/management.h"

namespace ZURARADir {
namespace {

std::unique_ptr<CRVStore> Wrap(StorePtr& store) {
    // The facade is allocated before its argument is evaluated, so a failure leaks nothing.
    return std::unique_ptr<CRVStore>(new CRVStore(store.release()));
}

ARC_RESULT HandOut(ARC_RESULT result, StorePtr& found, CRVStore*& store) {
    if (result == ARC_S_OK) {
        store = Wrap(found).release();
    }
    return result;
}

}  // namespace

CRVArchive::CRVArchive(CRVArchive2* archive) {
    LiveFacades<CRVArchive>::Add(this);
    object_.reset(archive);
}

CRVArchive::~CRVArchive() {
    LiveFacades<CRVArchive>::Remove(this);
    CRVArcManagement::Discard(*this);
}

CRVArchive::CRVArchive(CRVArchive&& other) noexcept : CRVArchive(nullptr) {
    *this = std::move(other);
}

CRVArchive& CRVArchive::operator=(CRVArchive&& other) noexcept {
    if (this != &other) {
        CRVArcManagement::Discard(*this);
        object_ = std::move(other.object_);
    }
    return *this;
}

CRVArchive2* CRVArchive::GetArchivePointer() const {
    return &static_cast<CRVArchive2&>(Object());
}

void CRVArchive::SetUserSid(const std::wstring& sid) {
    GetArchivePointer()->SetUserSid(sid);
}

void CRVArchive::SetVersion(const std::wstring& version) {
    GetArchivePointer()->SetVersion(version);
}

std::wstring CRVArchive::GetVersion() {
    return GetArchivePointer()->GetVersion();
}

std::wstring CRVArchive::GetPath() const {
    return GetArchivePointer()->GetPath();
}

ARC_RESULT CRVArchive::GetStore(CRVStore*& store, TYPE_RV_STORE type, std::uint32_t desiredAccess,
                                std::uint32_t creationDisposition, const std::wstring& machineSid,
                                const std::wstring& userSid) {
    StorePtr found;
    const ARC_RESULT result = GetArchivePointer()->GetStore(
        found, type, desiredAccess, creationDisposition, machineSid, userSid);
    return HandOut(result, found, store);
}

ARC_RESULT CRVArchive::GetDefaultStore(CRVStore*& store, std::uint32_t desiredAccess,
                                       std::uint32_t creationDisposition) {
    StorePtr found;
    const ARC_RESULT result =
        GetArchivePointer()->GetDefaultStore(found, desiredAccess, creationDisposition);
    return HandOut(result, found, store);
}

ARC_RESULT CRVArchive::GetAllStores(std::vector<CRVStore*>& stores) {
    StoreList found;
    const ARC_RESULT result = GetArchivePointer()->GetAllStores(found);
    for (StorePtr& store : found) {
        HandOver(Wrap(store), stores);
    }
    return result;
}

ARC_RESULT CRVArchive::SetStore(const CRVStore& store) {
    return GetArchivePointer()->SetStore(store.GetStorePointer());
}

ARC_RESULT CRVArchive::AddStore(const CRVStore& store) {
    return GetArchivePointer()->AddStore(store.GetStorePointer());
}

ARC_RESULT CRVArchive::LookupStore(const CRVStore& store) {
    return GetArchivePointer()->LookupStore(store.GetStorePointer());
}

ARC_RESULT CRVArchive::RemoveStore(const CRVStore& store) {
    return GetArchivePointer()->RemoveStore(store.GetStorePointer());
}

ARC_RESULT CRVArchive::LookupObject(CRVDataRecord& record, TYPE_RV_FILLMODE mode) {
    CRVArchive2* const archive = GetArchivePointer();
    return record.GetDataPointer() ? archive->LookupObject(DataSetOf(record), mode) : ARC_E_FAILED;
}

void CRVArchive::SetSharedDataConnection(void* sharedRegistry, void* managementMutex) {
    GetArchivePointer()->SetSharedDataConnection(sharedRegistry, managementMutex);
}

ARC_RESULT CRVArchive::Open(const std::wstring& path, std::uint32_t desiredAccess,
                            std::uint32_t creationDisposition) {
    return GetArchivePointer()->Open(path, desiredAccess, creationDisposition);
}

ARC_RESULT CRVArchive::Close() {
    return GetArchivePointer()->Close();
}

ARC_RESULT CRVArchive::Save() {
    return GetArchivePointer()->Save();
}

ARC_RESULT CRVArchive::Clear(std::uint32_t mode) {
    return GetArchivePointer()->Clear(mode);
}

void CRVArchive::SetFlagsAndAttributes(std::uint32_t flagsAndAttributes) {
    GetArchivePointer()->SetFlagsAndAttributes(flagsAndAttributes);
}

void CRVArchive::BeginTransaction() {
    GetArchivePointer()->BeginTransaction();
}

void CRVArchive::CommitTransaction() {
    GetArchivePointer()->CommitTransaction();
}

void CRVArchive::AbortTransaction() {
    GetArchivePointer()->AbortTransaction();
}

CRVArcStoreIterator::CRVArcStoreIterator(CRVArchive* archive) : archive_(archive) {}

CRVArcStoreIterator::~CRVArcStoreIterator() {
    CleanupStoresVector();
}

CRVArcStoreIterator::CRVArcStoreIterator(CRVArcStoreIterator&& other) noexcept = default;

CRVArcStoreIterator& CRVArcStoreIterator::operator=(CRVArcStoreIterator&& other) noexcept {
    std::swap(archive_, other.archive_);
    stores_.swap(other.stores_);
    return *this;
}

ARC_RESULT CRVArcStoreIterator::GetAllStores() {
    CleanupStoresVector();
    return archive_ ? archive_->GetAllStores(stores_) : ARC_E_FAILED;
}

std::vector<CRVStore*>* CRVArcStoreIterator::operator->() {
    return &stores_;
}

void CRVArcStoreIterator::CleanupStoresVector() {
    DeleteAll(stores_);
}

}  // namespace ZURARADir
