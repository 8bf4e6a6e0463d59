#include "qorrvarc/store.h"

#include <utility>

#include "api/facade_lists.h"
#include "api/wrapping.h"

namespace ZURARADir {
namespace {

CRVStore2& StoreOf(const CRVStore& facade) {
    Require(facade.GetStorePointer() != nullptr, ARC_E_FAILED);
    return *facade.GetStorePointer();
}

}  // namespace

CRVDataRecord::CRVDataRecord(CRVBaseObject* data) : data_(data) {}

CRVDataRecord::~CRVDataRecord() {
    delete data_;
}

CRVDataRecord::CRVDataRecord(CRVDataRecord&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)) {}

CRVDataRecord& CRVDataRecord::operator=(CRVDataRecord&& other) noexcept {
    delete std::exchange(data_, std::exchange(other.data_, nullptr));
    return *this;
}

CRVBaseObject* CRVDataRecord::GetDataPointer() const {
    return data_;
}

void CRVDataRecord::SetDataPointer(CRVBaseObject* data) {
    data_ = data;
}

CRVStore::CRVStore() = default;

CRVStore::CRVStore(CRVStore2* store) : CRVObject(store) {}

ARC_RESULT CRVStore::GetAllObjects(std::vector<CRVDataRecord*>& records) {
    DataSetList dataSets;
    const ARC_RESULT result = StoreOf(*this).GetAllObjects(dataSets);
    for (auto& dataSet : dataSets) {
        auto record = std::make_unique<CRVDataRecord>();
        record->SetDataPointer(CreateExportDataSet(dataSet.get()));
        dataSet.release();
        HandOver(std::move(record), records);
    }
    return result;
}

ARC_RESULT CRVStore::AddObject(const CRVDataRecord& record) {
    return StoreOf(*this).AddObject(DataSetOf(record));
}

ARC_RESULT CRVStore::LookupObject(CRVDataRecord& record, TYPE_RV_FILLMODE mode) {
    return StoreOf(*this).LookupObject(DataSetOf(record), mode);
}

ARC_RESULT CRVStore::SetObject(const CRVDataRecord& record) {
    return StoreOf(*this).SetObject(DataSetOf(record));
}

ARC_RESULT CRVStore::RemoveObject(const CRVDataRecord& record) {
    return StoreOf(*this).RemoveObject(DataSetOf(record));
}

ARC_RESULT CRVStore::GetBindingData(std::uint32_t& length, std::uint8_t*& data,
                                    std::uint32_t reserved) {
    return StoreOf(*this).GetBindingData(length, data, reserved);
}

ARC_RESULT CRVStore::SetBindingData(std::uint32_t length, const std::uint8_t* data,
                                    std::uint32_t reserved) {
    return StoreOf(*this).SetBindingData(length, data, reserved);
}

ARC_RESULT CRVStore::GetModificationTime(std::wstring& time) {
    return StoreOf(*this).GetModificationTime(time);
}

CRVStore2* CRVStore::GetStorePointer() const {
    return static_cast<CRVStore2*>(object_.get());
}

TYPE_RV_STORE CRVStore::GetStoreType() const {
    return StoreOf(*this).GetStoreType();
}

void CRVStore::SetStoreType(TYPE_RV_STORE type) {
    StoreOf(*this).SetStoreType(type);
}

CRVArcDataSetIterator::CRVArcDataSetIterator(CRVStore* store) : store_(store) {}

CRVArcDataSetIterator::~CRVArcDataSetIterator() {
    CleanupDataRecordVector();
}

CRVArcDataSetIterator::CRVArcDataSetIterator(CRVArcDataSetIterator&& other) noexcept = default;

CRVArcDataSetIterator& CRVArcDataSetIterator::operator=(CRVArcDataSetIterator&& other) noexcept {
    std::swap(store_, other.store_);
    records_.swap(other.records_);
    return *this;
}

ARC_RESULT CRVArcDataSetIterator::GetAllObjects() {
    CleanupDataRecordVector();
    return store_ ? store_->GetAllObjects(records_) : ARC_E_FAILED;
}

std::vector<CRVDataRecord*>* CRVArcDataSetIterator::operator->() {
    return &records_;
}

void CRVArcDataSetIterator::CleanupDataRecordVector() {
    DeleteAll(records_);
}

}  // namespace ZURARADir
