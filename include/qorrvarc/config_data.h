#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qorrvarc/data_set.h"

namespace ZURARADir {

class IRVConfigDataSet;

/// A named set of settings, each a group of named numbers, strings and byte values.
class QORRVARC_API CRvArcConfigDataSet : public CRvArcExportBase {
public:
    CRvArcConfigDataSet();

    /// The names of the settings, in the order in which they were made.
    ARC_RESULT EnumSettings(std::vector<std::wstring>& settings) const;

    /// A setter makes the setting and the value if need be, and gives the value its type. A query
    /// gives ARC_E_NOT_FOUND for a value of another type, and writes a number or a string on
    /// success only. The name of the value may be empty; that of the setting only if the value's is
    /// too.
    ARC_RESULT SetValueDWORD(const std::wstring& setting, const std::wstring& name,
                             std::uint32_t value);
    ARC_RESULT QueryValueDWORD(const std::wstring& setting, const std::wstring& name,
                               std::uint32_t& value) const;
    ARC_RESULT SetValueString(const std::wstring& setting, const std::wstring& name,
                              const std::wstring& value);
    ARC_RESULT QueryValueString(const std::wstring& setting, const std::wstring& name,
                                std::wstring& value) const;
    ARC_RESULT SetValueBinary(const std::wstring& setting, const std::wstring& name,
                              const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT QueryValueBinary(const std::wstring& setting, const std::wstring& name,
                                std::uint8_t*& data, std::uint32_t& length) const;

    /// The setting stays, also when this was its last value.
    ARC_RESULT DeleteValue(const std::wstring& setting, const std::wstring& name);

    /// Removes the setting with all its values.
    ARC_RESULT DeleteSetting(const std::wstring& setting);

    /// The name of the data set: its primary key. The getter writes it on success only.
    ARC_RESULT SetName(const std::wstring& name);
    ARC_RESULT GetName(std::wstring& name) const;

    /// The same as GetName and SetName.
    ARC_RESULT GetPrimaryKey(std::wstring& key) override;
    ARC_RESULT SetPrimaryKey(const std::wstring& key) override;

protected:
    friend class CRVStore;
    explicit CRvArcConfigDataSet(IRVConfigDataSet* dataSet);

private:
    IRVConfigDataSet* GetXmlDataSet() const;
};

}  // namespace ZURARADir
