#include "qorrvarc/config_data.h"

#include "api/wrapping.h"
#include "configdata/config_data_set.h"

namespace ZURARADir {

CRvArcConfigDataSet::CRvArcConfigDataSet() {
    object_ = NewDataSet(TYPE_RV_OBJECT_CONFIG);
}

CRvArcConfigDataSet::CRvArcConfigDataSet(IRVConfigDataSet* dataSet) {
    object_ = Adopt(dataSet);
}

IRVConfigDataSet* CRvArcConfigDataSet::GetXmlDataSet() const {
    return InterfaceOf<IRVConfigDataSet>(*this);
}

ARC_RESULT CRvArcConfigDataSet::EnumSettings(std::vector<std::wstring>& settings) const {
    return GetXmlDataSet()->EnumSettings(settings);
}

ARC_RESULT CRvArcConfigDataSet::SetValueDWORD(const std::wstring& setting, const std::wstring& name,
                                              std::uint32_t value) {
    return GetXmlDataSet()->SetValueDWORD(setting, name, value);
}

ARC_RESULT CRvArcConfigDataSet::QueryValueDWORD(const std::wstring& setting,
                                                const std::wstring& name,
                                                std::uint32_t& value) const {
    return GetXmlDataSet()->QueryValueDWORD(setting, name, value);
}

ARC_RESULT CRvArcConfigDataSet::SetValueString(const std::wstring& setting,
                                               const std::wstring& name,
                                               const std::wstring& value) {
    return GetXmlDataSet()->SetValueString(setting, name, value);
}

ARC_RESULT CRvArcConfigDataSet::QueryValueString(const std::wstring& setting,
                                                 const std::wstring& name,
                                                 std::wstring& value) const {
    return GetXmlDataSet()->QueryValueString(setting, name, value);
}

ARC_RESULT CRvArcConfigDataSet::SetValueBinary(const std::wstring& setting,
                                               const std::wstring& name, const std::uint8_t* data,
                                               std::uint32_t length) {
    return GetXmlDataSet()->SetValueBinary(setting, name, data, length);
}

ARC_RESULT CRvArcConfigDataSet::QueryValueBinary(const std::wstring& setting,
                                                 const std::wstring& name, std::uint8_t*& data,
                                                 std::uint32_t& length) const {
    return GetXmlDataSet()->QueryValueBinary(setting, name, data, length);
}

ARC_RESULT CRvArcConfigDataSet::DeleteValue(const std::wstring& setting, const std::wstring& name) {
    return GetXmlDataSet()->DeleteValue(setting, name);
}

ARC_RESULT CRvArcConfigDataSet::DeleteSetting(const std::wstring& setting) {
    return GetXmlDataSet()->DeleteSetting(setting);
}

ARC_RESULT CRvArcConfigDataSet::SetName(const std::wstring& name) {
    return GetXmlDataSet()->SetName(name);
}

ARC_RESULT CRvArcConfigDataSet::GetName(std::wstring& name) const {
    return GetXmlDataSet()->GetName(name);
}

ARC_RESULT CRvArcConfigDataSet::GetPrimaryKey(std::wstring& key) {
    return GetName(key);
}

ARC_RESULT CRvArcConfigDataSet::SetPrimaryKey(const std::wstring& key) {
    return SetName(key);
}

}  // namespace ZURARADir
