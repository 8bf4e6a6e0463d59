#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcConfigDataSet forwards to; the contracts are written there.
class IRVConfigDataSet {
public:
    virtual ~IRVConfigDataSet() = default;
    virtual ARC_RESULT EnumSettings(std::vector<std::wstring>& settings) const = 0;
    virtual ARC_RESULT SetValueDWORD(const std::wstring& setting, const std::wstring& name,
                                     std::uint32_t value) = 0;
    virtual ARC_RESULT QueryValueDWORD(const std::wstring& setting, const std::wstring& name,
                                       std::uint32_t& value) const = 0;
    virtual ARC_RESULT SetValueString(const std::wstring& setting, const std::wstring& name,
                                      const std::wstring& value) = 0;
    virtual ARC_RESULT QueryValueString(const std::wstring& setting, const std::wstring& name,
                                        std::wstring& value) const = 0;
    virtual ARC_RESULT SetValueBinary(const std::wstring& setting, const std::wstring& name,
                                      const std::uint8_t* data, std::uint32_t length) = 0;
    virtual ARC_RESULT QueryValueBinary(const std::wstring& setting, const std::wstring& name,
                                        std::uint8_t*& data, std::uint32_t& length) const = 0;
    virtual ARC_RESULT DeleteValue(const std::wstring& setting, const std::wstring& name) = 0;
    virtual ARC_RESULT DeleteSetting(const std::wstring& setting) = 0;
    virtual ARC_RESULT SetName(const std::wstring& name) = 0;
    virtual ARC_RESULT GetName(std::wstring& name) const = 0;
};

/// Named settings, each a group of named values of three types.
class CRVXmlConfigDataSet final : public XmlDataSetOf<TYPE_RV_OBJECT_CONFIG, ConfigDataType>,
                                  public IRVConfigDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT EnumSettings(std::vector<std::wstring>& settings) const override;
    ARC_RESULT SetValueDWORD(const std::wstring& setting, const std::wstring& name,
                             std::uint32_t value) override;
    ARC_RESULT QueryValueDWORD(const std::wstring& setting, const std::wstring& name,
                               std::uint32_t& value) const override;
    ARC_RESULT SetValueString(const std::wstring& setting, const std::wstring& name,
                              const std::wstring& value) override;
    ARC_RESULT QueryValueString(const std::wstring& setting, const std::wstring& name,
                                std::wstring& value) const override;
    ARC_RESULT SetValueBinary(const std::wstring& setting, const std::wstring& name,
                              const std::uint8_t* data, std::uint32_t length) override;
    ARC_RESULT QueryValueBinary(const std::wstring& setting, const std::wstring& name,
                                std::uint8_t*& data, std::uint32_t& length) const override;
    ARC_RESULT DeleteValue(const std::wstring& setting, const std::wstring& name) override;
    ARC_RESULT DeleteSetting(const std::wstring& setting) override;
    ARC_RESULT SetName(const std::wstring& name) override;
    ARC_RESULT GetName(std::wstring& name) const override;
};

}  // namespace ZURARADir
