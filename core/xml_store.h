#pragma once

#include "core/record_layouts.h"
#include "core/xml_data_set.h"

namespace ZURARADir {

/// The base of every store kind. It works on a private copy of the content of a store element. A
/// kind says which data sets it keeps and how their records lie, and overrides what it does
/// otherwise.
class CRVXmlStore : public CRVStore2 {
public:
    ARC_RESULT GetAllObjects(DataSetList& dataSets) override;
    ARC_RESULT AddObject(IRVDataSet& dataSet) override;
    ARC_RESULT LookupObject(IRVDataSet& dataSet, TYPE_RV_FILLMODE mode) override;
    ARC_RESULT SetObject(IRVDataSet& dataSet) override;
    ARC_RESULT RemoveObject(IRVDataSet& dataSet) override;
    ARC_RESULT GetBindingData(std::uint32_t& length, std::uint8_t*& data,
                              std::uint32_t reserved) override;
    ARC_RESULT SetBindingData(std::uint32_t length, const std::uint8_t* data,
                              std::uint32_t reserved) override;
    ARC_RESULT GetModificationTime(std::wstring& time) override;

    /// The root of the private copy, which is a machine element in the stores of an account.
    BaseMachineDataType GetRootElement() const;

protected:
    enum class Element {
        Machine,  ///< Names its account, and is stamped by every change of a record.
        Other,
    };

    /// Starts as a copy of the element or, if the handle has no node, with empty properties.
    CRVXmlStore(const XmlNodeHolder& element, TYPE_RV_STORE type, Element kind);

    /// These raise their failures, except that a look-up returns ARC_E_NOT_FOUND and a change the
    /// result of its stamp.
    virtual void EnumObjectsImpl(DataSetList& dataSets) = 0;
    virtual ARC_RESULT LookupObjectImpl(CRVXmlDataSet& dataSet, TYPE_RV_FILLMODE mode);
    virtual ARC_RESULT WriteObjectImpl(CRVXmlDataSet& dataSet);
    virtual ARC_RESULT RemoveObjectImpl(CRVXmlDataSet& dataSet);

    /// How the records of this data set's kind lie. Raises the store's code for a kind that it does
    /// not keep.
    virtual const RecordLayout& LayoutOf(TYPE_RV_OBJECT type) const = 0;

    /// The stored form of a data set, if there is one.
    XmlNodeHolder FindRecord(const CRVXmlDataSet& dataSet) const;

    /// Appends a data set for each record.
    template <class DataSet>
    void Enumerate(const RecordLayout& layout, DataSetList& dataSets) const {
        for (const XmlNodeHolder& record : layout.List(GetRootElement())) {
            dataSets.push_back(std::make_unique<DataSet>(record));
        }
    }

    /// ARC_E_ELEMENT_MISSING when the root has no properties.
    ARC_RESULT UpdateModificationTime();

private:
    ARC_RESULT RecordChanged();

    QORStores document_;
    Element element_;
};

/// A store that keeps one kind of data set, and refuses any other with ARC_E_INVALID_ARG.
template <class DataSet>
class XmlStoreOf : public CRVXmlStore {
protected:
    XmlStoreOf(const XmlNodeHolder& element, TYPE_RV_STORE type, Element kind,
               const RecordLayout& layout)
        : CRVXmlStore(element, type, kind), layout_(layout) {}

    void EnumObjectsImpl(DataSetList& dataSets) override { Enumerate<DataSet>(layout_, dataSets); }

    const RecordLayout& LayoutOf(TYPE_RV_OBJECT type) const override {
        Require(type == DataSet::kType, ARC_E_INVALID_ARG);
        return layout_;
    }

private:
    const RecordLayout& layout_;
};

}  // namespace ZURARADir
