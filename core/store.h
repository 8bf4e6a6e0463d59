#pragma once

#include <memory>
#include <vector>

#include "core/object.h"

namespace ZURARADir {

class IRVDataSet {
public:
    virtual ~IRVDataSet() = default;
    virtual TYPE_RV_OBJECT GetObjectType() const = 0;
};

using DataSetList = std::vector<std::unique_ptr<IRVDataSet>>;

/// What the CRVStore facade forwards to; the contracts are written there.
class CRVStore2 : public CRVObject2 {
public:
    virtual ARC_RESULT GetAllObjects(DataSetList& dataSets) = 0;
    virtual ARC_RESULT AddObject(IRVDataSet& dataSet) = 0;
    virtual ARC_RESULT LookupObject(IRVDataSet& dataSet, TYPE_RV_FILLMODE mode) = 0;
    virtual ARC_RESULT SetObject(IRVDataSet& dataSet) = 0;
    virtual ARC_RESULT RemoveObject(IRVDataSet& dataSet) = 0;
    virtual ARC_RESULT GetBindingData(std::uint32_t& length, std::uint8_t*& data,
                                      std::uint32_t reserved) = 0;
    virtual ARC_RESULT SetBindingData(std::uint32_t length, const std::uint8_t* data,
                                      std::uint32_t reserved) = 0;
    virtual ARC_RESULT GetModificationTime(std::wstring& time) = 0;

    TYPE_RV_STORE GetStoreType() const { return storeType_; }
    void SetStoreType(TYPE_RV_STORE type) { storeType_ = type; }

    /// For the version of a data set that is written: raises ARC_E_INVALID_ARG when it is too new,
    /// and adopts it when it is newer than the store's.
    void CheckVersion(const std::wstring& version);

protected:
    explicit CRVStore2(TYPE_RV_STORE type);

private:
    TYPE_RV_STORE storeType_;
};

using StorePtr = std::unique_ptr<CRVStore2>;
using StoreList = std::vector<StorePtr>;

}  // namespace ZURARADir
