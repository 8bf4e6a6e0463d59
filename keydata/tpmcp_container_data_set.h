#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcTpmcpContainerDataSet forwards to; the contracts are written there.
class IRVTpmcpContainerDataSet {
public:
    virtual ~IRVTpmcpContainerDataSet() = default;
    virtual ARC_RESULT SetName(const std::wstring& name) = 0;
    virtual ARC_RESULT GetName(std::wstring& name) const = 0;
    virtual ARC_RESULT AddKey(std::uint32_t id, std::uint32_t flags, const std::wstring& uuid,
                              bool imported) = 0;
    virtual ARC_RESULT LookupKey(std::uint32_t id, std::uint32_t& flags, std::wstring& uuid,
                                 bool& imported) const = 0;
};

/// A key container of the cryptographic service provider.
class CRVXmlTpmcpContainerDataSet final
    : public XmlDataSetOf<TYPE_RV_OBJECT_TPMCP_CONTAINER, TPMCspContainerType>,
      public IRVTpmcpContainerDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetName(const std::wstring& name) override;
    ARC_RESULT GetName(std::wstring& name) const override;
    ARC_RESULT AddKey(std::uint32_t id, std::uint32_t flags, const std::wstring& uuid,
                      bool imported) override;
    ARC_RESULT LookupKey(std::uint32_t id, std::uint32_t& flags, std::wstring& uuid,
                         bool& imported) const override;
};

}  // namespace ZURARADir
