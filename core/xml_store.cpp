#include "core/xml_store.h"

#include "core/fields.h"

namespace ZURARADir {

CRVXmlStore::CRVXmlStore(const XmlNodeHolder& element, TYPE_RV_STORE type, Element kind)
    : CRVStore2(type), document_(CreateDataSetDocument(element)), element_(kind) {
    const BaseMachineDataType root = GetRootElement();
    if (!element) {
        root.AppendMProperties();
    } else if (kind == Element::Machine) {
        identity_.machineSid = root.IdMember().GetOr(identity_.machineSid);
        identity_.machineName = TextOr(root.NameMember(), identity_.machineName);
        version_ = root.VersionMember().GetOr(version_);
    }
}

BaseMachineDataType CRVXmlStore::GetRootElement() const {
    return document_.GetDocumentElement().As<BaseMachineDataType>();
}

ARC_RESULT CRVXmlStore::GetAllObjects(DataSetList& dataSets) {
    return Guarded([&] { EnumObjectsImpl(dataSets); });
}

ARC_RESULT CRVXmlStore::AddObject(IRVDataSet& dataSet) {
    const ARC_RESULT found = LookupObject(dataSet, TYPE_RV_FILLMODE_NONE);
    if (found == ARC_S_OK) {
        return ARC_E_ALREADY_EXISTS;
    }
    return found == ARC_E_NOT_FOUND ? SetObject(dataSet) : found;
}

ARC_RESULT CRVXmlStore::LookupObject(IRVDataSet& dataSet, TYPE_RV_FILLMODE mode) {
    return Guarded([&] { return LookupObjectImpl(DataSetAs<CRVXmlDataSet>(dataSet), mode); });
}

ARC_RESULT CRVXmlStore::SetObject(IRVDataSet& dataSet) {
    return Guarded([&] { return WriteObjectImpl(DataSetAs<CRVXmlDataSet>(dataSet)); });
}

ARC_RESULT CRVXmlStore::RemoveObject(IRVDataSet& dataSet) {
    return Guarded([&] { return RemoveObjectImpl(DataSetAs<CRVXmlDataSet>(dataSet)); });
}

ARC_RESULT CRVXmlStore::GetBindingData(std::uint32_t& length, std::uint8_t*& data, std::uint32_t) {
    return Guarded([&] {
        const auto properties = Required(GetRootElement().GetMProperties(), ARC_E_ELEMENT_MISSING);
        const std::wstring text = properties.SRKVerifyMember().GetOr(L"");
        Require(!text.empty(), ARC_E_NOT_FOUND);
        Require(HexStringToBytes(text, &length, &data) == platform::kOk, ARC_E_FAILED);
    });
}

ARC_RESULT CRVXmlStore::SetBindingData(std::uint32_t length, const std::uint8_t* data,
                                       std::uint32_t) {
    return Guarded([&] {
        const auto properties = Required(GetRootElement().GetMProperties(), ARC_E_ELEMENT_MISSING);
        WriteBindingData(properties.SRKVerifyMember(), data, length);
        return UpdateModificationTime();
    });
}

ARC_RESULT CRVXmlStore::GetModificationTime(std::wstring& time) {
    return GetModified(GetRootElement().MPropertiesMember(), time);
}

ARC_RESULT CRVXmlStore::UpdateModificationTime() {
    return Guarded([&] {
        Required(GetRootElement().GetMProperties(), ARC_E_ELEMENT_MISSING)
            .SetModified(GetUTCTimeStamp());
    });
}

XmlNodeHolder CRVXmlStore::FindRecord(const CRVXmlDataSet& dataSet) const {
    return LayoutOf(dataSet.GetObjectType()).Find(GetRootElement(), dataSet.GetDataSetRoot());
}

ARC_RESULT CRVXmlStore::LookupObjectImpl(CRVXmlDataSet& dataSet, TYPE_RV_FILLMODE mode) {
    const XmlNodeHolder stored = FindRecord(dataSet);
    if (stored && WantsFill(mode)) {
        CopyNodeContent(stored, dataSet.GetDataSetRoot());
        dataSet.FillIdentityFromOwner(*this);
    }
    return FoundIf(static_cast<bool>(stored));
}

ARC_RESULT CRVXmlStore::WriteObjectImpl(CRVXmlDataSet& dataSet) {
    const RecordLayout& layout = LayoutOf(dataSet.GetObjectType());
    CheckVersion(dataSet.GetVersion());
    layout.Put(GetRootElement(), dataSet.GetDataSetRoot());
    dataSet.FillIdentityFromOwner(*this);
    return RecordChanged();
}

ARC_RESULT CRVXmlStore::RemoveObjectImpl(CRVXmlDataSet& dataSet) {
    Check(LookupObjectImpl(dataSet, TYPE_RV_FILLMODE_NONE));
    LayoutOf(dataSet.GetObjectType()).Erase(GetRootElement(), dataSet.GetDataSetRoot());
    dataSet.FillIdentityFromOwner(*this);
    return RecordChanged();
}

ARC_RESULT CRVXmlStore::RecordChanged() {
    return element_ == Element::Machine ? UpdateModificationTime() : ARC_S_OK;
}

}  // namespace ZURARADir
