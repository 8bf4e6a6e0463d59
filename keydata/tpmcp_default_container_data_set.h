#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcTpmcpDefaultContainerDataSet forwards to; the contracts are written there.
class IRVTpmcpDefaultContainerDataSet {
public:
    virtual ~IRVTpmcpDefaultContainerDataSet() = default;
    virtual ARC_RESULT SetName(const std::wstring& name) = 0;
    virtual ARC_RESULT GetName(std::wstring& name) const = 0;
};

/// Which key container is the default one.
class CRVXmlTpmcpDefaultContainerDataSet final
    : public XmlDataSetOf<TYPE_RV_OBJECT_TPMCP_DEFAULT_CONTAINER, TPMCspDefaultContainerType>,
      public IRVTpmcpDefaultContainerDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetName(const std::wstring& name) override;
    ARC_RESULT GetName(std::wstring& name) const override;
};

}  // namespace ZURARADir
