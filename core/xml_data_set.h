#pragma once

#include <memory>

#include "core/documents.h"
#include "core/store.h"

namespace ZURARADir {

/// The base of every data-set kind. Its fields are the attributes and children of the one element
/// of a private document, which a store copies to and from a record.
class CRVXmlDataSet : public CRVObject2, public IRVDataSet {
public:
    /// An empty data set. Raises ARC_E_FAILED for an unknown kind. Defined in catalog/.
    static std::unique_ptr<CRVObject2> CreateByType(TYPE_RV_OBJECT type);

    /// A data set that has neither SID takes the owner's SIDs and version.
    virtual void FillIdentityFromOwner(const CRVObject2& owner);

    TYPE_RV_OBJECT GetObjectType() const override { return type_; }
    XmlNodeHolder GetDataSetRoot() const { return document_.GetDocumentElement(); }

protected:
    /// Starts as a copy of the record, or empty if the handle has no node.
    CRVXmlDataSet(TYPE_RV_OBJECT type, const XmlNodeHolder& record)
        : type_(type), document_(CreateDataSetDocument(record)) {}

private:
    TYPE_RV_OBJECT type_;
    QORStores document_;
};

/// A data set of one kind, whose content has the schema type `Record`.
template <TYPE_RV_OBJECT Type, class Record>
class XmlDataSetOf : public CRVXmlDataSet {
public:
    static constexpr TYPE_RV_OBJECT kType = Type;

    explicit XmlDataSetOf(const XmlNodeHolder& record = {}) : CRVXmlDataSet(Type, record) {}

    Record Root() const { return GetDataSetRoot().template As<Record>(); }
};

/// Raises ARC_E_INVALID_ARG for a data set of another class.
template <class DataSet>
DataSet& DataSetAs(IRVDataSet& dataSet) {
    auto* const typed = dynamic_cast<DataSet*>(&dataSet);
    Require(typed != nullptr, ARC_E_INVALID_ARG);
    return *typed;
}

/// Whether a look-up is to fill its data set. Raises ARC_E_INVALID_ARG for any other mode than the
/// two that every store knows.
bool WantsFill(TYPE_RV_FILLMODE mode);

}  // namespace ZURARADir
