#include "qorrvarc/data_set.h"

#include "api/wrapping.h"
#include "core/control_data_set.h"

namespace ZURARADir {

CRvArcExportBase::CRvArcExportBase() = default;

ARC_RESULT CRvArcExportBase::GetModificationTime(std::wstring&) {
    return ARC_E_NOT_SUPPORTED;
}

ARC_RESULT CRvArcExportBase::GetPrimaryKey(std::wstring&) {
    return ARC_E_NOT_SUPPORTED;
}

ARC_RESULT CRvArcExportBase::SetPrimaryKey(const std::wstring&) {
    return ARC_E_NOT_SUPPORTED;
}

IRVDataSet* CRvArcExportBase::GetDataSetPointer() const {
    auto* const dataSet = dynamic_cast<IRVDataSet*>(&Object());
    Require(dataSet != nullptr, ARC_E_FAILED);
    return dataSet;
}

TYPE_RV_OBJECT CRvArcExportBase::GetObjectType() const {
    return GetDataSetPointer()->GetObjectType();
}

CRvArcControlDataSet::CRvArcControlDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_CONTROL);
}

CRvArcControlDataSet::CRvArcControlDataSet(IRVControlDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVControlDataSet* CRvArcControlDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVControlDataSet>(*this);
}

ARC_RESULT CRvArcControlDataSet::GetArchiveType(TYPE_RV_ARCHIVE& type) const {
    return GetXmlDataSet()->GetArchiveType(type);
}

}  // namespace ZURARADir
