#pragma once

#include <cstdint>
#include <string>

#include "qorrvarc/object.h"

namespace ZURARADir {

class CRVStore;
class IRVControlDataSet;
class IRVDataSet;

/// The base of the typed data sets. Their default constructors make an empty data set, to be filled
/// and handed to a store in a CRVDataRecord; their protected ones take over a data set that a store
/// has read. Unless a member says otherwise:
///
/// - Bytes go in as a pointer and a length, both given or, for the empty value, both null. Any
///   other pair is ARC_E_INVALID_ARG, and so is text that XML 1.0 cannot carry, or an empty name,
///   key or identifier. A setter that fails changes nothing.
/// - A getter first clears its outputs. Bytes come out in a buffer that the caller frees with
///   delete[]; the empty value is a null pointer.
/// - Bytes are stored with a SHA-1 digest. A getter gives ARC_E_FAILED when that does not match,
///   and ARC_E_UNEXPECTED for stored text that does not convert.
/// - Get, Has and Remove give ARC_E_NOT_FOUND when the field is absent; Has gives ARC_S_OK when it
///   is present.
class QORRVARC_API CRvArcExportBase : public CRVObject {
public:
    /// A wrapper without a data set.
    CRvArcExportBase();

    /// When the data set last changed, in UTC. ARC_E_NOT_SUPPORTED but for a TSS key.
    virtual ARC_RESULT GetModificationTime(std::wstring& time);

    /// The field by which a store finds the record. ARC_E_NOT_SUPPORTED for kinds that have none.
    virtual ARC_RESULT GetPrimaryKey(std::wstring& key);
    virtual ARC_RESULT SetPrimaryKey(const std::wstring& key);

    /// The object behind the facade.
    IRVDataSet* GetDataSetPointer() const;

    /// The kind of the data set, which says what class the wrapper has.
    TYPE_RV_OBJECT GetObjectType() const;
};

/// A copy of an archive's control data, filled by CRVArchive::LookupObject.
class QORRVARC_API CRvArcControlDataSet : public CRvArcExportBase {
public:
    CRvArcControlDataSet();

    /// ARC_E_UNEXPECTED, with the output as it was, before the data set has been filled.
    ARC_RESULT GetArchiveType(TYPE_RV_ARCHIVE& type) const;

    /// The object behind the facade.
    IRVControlDataSet* GetXmlDataSet() const;

protected:
    friend class CRVStore;
    explicit CRvArcControlDataSet(IRVControlDataSet* dataSet);
};

}  // namespace ZURARADir
