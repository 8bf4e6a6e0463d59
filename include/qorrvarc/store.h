#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qorrvarc/object.h"

namespace ZURARADir {

class CRVStore2;
class CRvArcExportBase;
class IRVDataSet;

/// Carries one data set into and out of a store, and owns it.
class QORRVARC_API CRVDataRecord : public CRVBaseObject {
public:
    /// Takes over an object made with new, normally a typed data set. Null is allowed.
    explicit CRVDataRecord(CRVBaseObject* data = nullptr);

    /// Deletes the object that it holds.
    ~CRVDataRecord() override;
    CRVDataRecord(CRVDataRecord&& other) noexcept;
    CRVDataRecord& operator=(CRVDataRecord&& other) noexcept;

    /// The object that it holds, or null.
    CRVBaseObject* GetDataPointer() const;

    /// Holds another object and does not delete the old one: setting null takes that one back.
    void SetDataPointer(CRVBaseObject* data);

private:
    CRVBaseObject* data_;
};

/// The records of one account, as a private copy. Its changes reach the archive with
/// CRVArchive::SetStore and the file with SaveArchive. It may outlive its archive.
///
/// The record operations find a record by the primary key of the data set, compared exactly; kinds
/// without one have one record per store. They give ARC_E_ELEMENT_MISSING for a data set whose key
/// is not set, and ARC_E_INVALID_ARG for one that this store does not keep (ARC_E_FAILED in the CSP
/// and PKCS#11 stores). They throw a CRVArcError* with ARC_E_FAILED for a record without a data
/// set. In a store that another program wrote without its properties, a change is made and still
/// answered with ARC_E_ELEMENT_MISSING.
class QORRVARC_API CRVStore : public CRVObject {
public:
    /// A facade without a store. Stores come from CRVArchive.
    CRVStore();

    /// Takes the store over.
    explicit CRVStore(CRVStore2* store);

    /// Appends a copy of every record to the list. The caller deletes them.
    virtual ARC_RESULT GetAllObjects(std::vector<CRVDataRecord*>& records);

    /// Copies the record in; ARC_E_ALREADY_EXISTS when the store has one with its key.
    virtual ARC_RESULT AddObject(const CRVDataRecord& record);

    /// ARC_E_NOT_FOUND when the store has no record with its key, whatever the mode.
    virtual ARC_RESULT LookupObject(CRVDataRecord& record, TYPE_RV_FILLMODE mode);

    /// Copies the record in as the last one, wholly replacing the one with its key.
    virtual ARC_RESULT SetObject(const CRVDataRecord& record);

    /// ARC_E_NOT_FOUND when the store has no record with its key.
    virtual ARC_RESULT RemoveObject(const CRVDataRecord& record);

    /// The bytes that bind the store to a TPM, in a buffer that the caller frees with delete[].
    /// ARC_E_NOT_FOUND when there are none, ARC_E_ELEMENT_MISSING when the store has no properties
    /// to keep them in; the outputs then stay as they were. The last argument is not read.
    virtual ARC_RESULT GetBindingData(std::uint32_t& length, std::uint8_t*& data,
                                      std::uint32_t reserved);

    /// Replaces those bytes, or removes them for a null pointer or a length of 0.
    virtual ARC_RESULT SetBindingData(std::uint32_t length, const std::uint8_t* data,
                                      std::uint32_t reserved);

    /// When the store last changed, in UTC; ARC_E_NOT_FOUND when that is not recorded.
    virtual ARC_RESULT GetModificationTime(std::wstring& time);

    /// The object behind the facade, or null.
    CRVStore2* GetStorePointer() const;

    /// The kind decides where an archive puts the store. Setting it converts nothing; its use is to
    /// move containers between TYPE_RV_STORE_TPMCP and TYPE_RV_STORE_TPMCP_STRONG.
    TYPE_RV_STORE GetStoreType() const;
    void SetStoreType(TYPE_RV_STORE type);

protected:
    /// A new wrapper of the data set's kind, which takes the data set over unless this throws.
    CRvArcExportBase* CreateExportDataSet(IRVDataSet* dataSet);
};

/// The records of a store, in a list that owns them.
class QORRVARC_API CRVArcDataSetIterator {
public:
    /// The store may be null. The list starts empty.
    explicit CRVArcDataSetIterator(CRVStore* store);
    ~CRVArcDataSetIterator();
    CRVArcDataSetIterator(CRVArcDataSetIterator&& other) noexcept;
    CRVArcDataSetIterator& operator=(CRVArcDataSetIterator&& other) noexcept;

    /// Deletes the records in the list and fills it anew; ARC_E_FAILED without a store.
    ARC_RESULT GetAllObjects();

    /// The list.
    std::vector<CRVDataRecord*>* operator->();

private:
    void CleanupDataRecordVector();

    CRVStore* store_;
    std::vector<CRVDataRecord*> records_;
};

}  // namespace ZURARADir
