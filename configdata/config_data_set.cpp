#include "configdata/config_data_set.h"

#include "core/fields.h"

namespace ZURARADir {
namespace {

/// Which element of a value counts. That of an earlier type stays behind, unread.
enum ConfigTypeId : std::uint64_t {
    CONFIG_TYPEID_STRING = 1,
    CONFIG_TYPEID_BINARY = 3,
    CONFIG_TYPEID_DWORD = 4,
};

KeyedChildren<BasePropertySettingType> SettingsOf(const ConfigDataType& root) {
    return {root.SettingMember(), BasePropertySettingType::kName};
}

KeyedChildren<BasePropertyDataType> ValuesOf(const BasePropertySettingType& setting) {
    return {setting.DataMember(), BasePropertyDataType::kName};
}

void CheckNames(const std::wstring& setting, const std::wstring& name) {
    Require(!setting.empty() || name.empty(), ARC_E_INVALID_ARG);
}

KeyedChildren<BasePropertyDataType> ExistingValues(const ConfigDataType& root,
                                                   const std::wstring& setting,
                                                   const std::wstring& name) {
    CheckNames(setting, name);
    return ValuesOf(Required(SettingsOf(root).Last(setting), ARC_E_NOT_FOUND));
}

BasePropertyDataType ValueToRead(const ConfigDataType& root, const std::wstring& setting,
                                 const std::wstring& name, ConfigTypeId type) {
    auto value = Required(ExistingValues(root, setting, name).Last(name), ARC_E_NOT_FOUND);
    Require(value.GetTypeId() == type, ARC_E_NOT_FOUND);
    return value;
}

BasePropertyDataType ValueToWrite(const ConfigDataType& root, const std::wstring& setting,
                                  const std::wstring& name, ConfigTypeId type) {
    CheckNames(setting, name);
    RequireStorable(setting, name);
    auto value = ValuesOf(SettingsOf(root).LastOrAppend(setting)).LastOrAppend(name);
    value.SetTypeId(type);
    return value;
}

}  // namespace

ARC_RESULT CRVXmlConfigDataSet::EnumSettings(std::vector<std::wstring>& settings) const {
    return EnumEntries(SettingsOf(Root()), settings);
}

ARC_RESULT CRVXmlConfigDataSet::SetValueDWORD(const std::wstring& setting, const std::wstring& name,
                                              std::uint32_t value) {
    return Guarded([&] {
        ValueToWrite(Root(), setting, name, CONFIG_TYPEID_DWORD)
            .GetOrAppendDWordValue()
            .SetValue(value);
    });
}

ARC_RESULT CRVXmlConfigDataSet::QueryValueDWORD(const std::wstring& setting,
                                                const std::wstring& name,
                                                std::uint32_t& value) const {
    return Guarded([&] {
        value = Low32(
            ValueToRead(Root(), setting, name, CONFIG_TYPEID_DWORD).GetDWordValue().GetValue());
    });
}

ARC_RESULT CRVXmlConfigDataSet::SetValueString(const std::wstring& setting,
                                               const std::wstring& name,
                                               const std::wstring& value) {
    return Guarded([&] {
        RequireStorable(value);
        ValueToWrite(Root(), setting, name, CONFIG_TYPEID_STRING)
            .GetOrAppendStringValue()
            .SetValue(value);
    });
}

ARC_RESULT CRVXmlConfigDataSet::QueryValueString(const std::wstring& setting,
                                                 const std::wstring& name,
                                                 std::wstring& value) const {
    return Guarded([&] {
        value =
            ValueToRead(Root(), setting, name, CONFIG_TYPEID_STRING).GetStringValue().GetValue();
    });
}

ARC_RESULT CRVXmlConfigDataSet::SetValueBinary(const std::wstring& setting,
                                               const std::wstring& name, const std::uint8_t* data,
                                               std::uint32_t length) {
    return Guarded([&] {
        const DigestedValue value(data, length);
        StoreBinaryData(
            value, ValueToWrite(Root(), setting, name, CONFIG_TYPEID_BINARY).ReplaceBinaryValue());
    });
}

ARC_RESULT CRVXmlConfigDataSet::QueryValueBinary(const std::wstring& setting,
                                                 const std::wstring& name, std::uint8_t*& data,
                                                 std::uint32_t& length) const {
    const BlobOutput output(data, length);
    return Guarded([&] {
        output.Give(ReadVerified(
            ValueToRead(Root(), setting, name, CONFIG_TYPEID_BINARY).GetBinaryValue()));
    });
}

ARC_RESULT CRVXmlConfigDataSet::DeleteValue(const std::wstring& setting, const std::wstring& name) {
    return Guarded(
        [&] { return FoundIf(ExistingValues(Root(), setting, name).RemoveFirst(name)); });
}

ARC_RESULT CRVXmlConfigDataSet::DeleteSetting(const std::wstring& setting) {
    return RemoveEntry(SettingsOf(Root()), setting);
}

ARC_RESULT CRVXmlConfigDataSet::SetName(const std::wstring& name) {
    return Guarded([&] {
        RequireNonEmpty(name);
        RequireStorable(name);
        // Set anew, it stands last among the attributes.
        Root().RemoveName();
        Root().SetName(name);
    });
}

ARC_RESULT CRVXmlConfigDataSet::GetName(std::wstring& name) const {
    return Guarded([&] { name = Required(Root().NameMember(), ARC_E_NOT_FOUND); });
}

}  // namespace ZURARADir
