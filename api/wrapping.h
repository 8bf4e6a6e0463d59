#pragma once

#include <memory>

#include "core/xml_data_set.h"
#include "qorrvarc/data_set.h"
#include "qorrvarc/store.h"

/// What the typed wrappers are made of.
namespace ZURARADir {

inline std::unique_ptr<CRVObject2> NewDataSet(TYPE_RV_OBJECT type) {
    return CRVXmlDataSet::CreateByType(type);
}

/// Takes a data set over. Raises ARC_E_INVALID_ARG, and leaves the object alone, if it is none.
template <class Interface>
std::unique_ptr<CRVObject2> Adopt(Interface* dataSet) {
    auto* const object = dynamic_cast<CRVObject2*>(dynamic_cast<IRVDataSet*>(dataSet));
    Require(object != nullptr, ARC_E_INVALID_ARG);
    return std::unique_ptr<CRVObject2>(object);
}

/// Raises ARC_E_FAILED for a data set of another kind, or none.
template <class Interface>
Interface* InterfaceOf(IRVDataSet* dataSet) {
    auto* const typed = dynamic_cast<Interface*>(dataSet);
    Require(typed != nullptr, ARC_E_FAILED);
    return typed;
}

template <class Interface>
Interface* InterfaceOf(const CRvArcExportBase& wrapper) {
    return InterfaceOf<Interface>(wrapper.GetDataSetPointer());
}

/// Raises ARC_E_FAILED when the record holds no wrapper, or one without a data set.
inline IRVDataSet& DataSetOf(const CRVDataRecord& record) {
    const auto* const wrapper = dynamic_cast<CRvArcExportBase*>(record.GetDataPointer());
    Require(wrapper != nullptr, ARC_E_FAILED);
    return *wrapper->GetDataSetPointer();
}

}  // namespace ZURARADir
