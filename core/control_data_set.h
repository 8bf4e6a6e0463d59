#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

class IRVControlDataSet {
public:
    virtual ~IRVControlDataSet() = default;
    virtual ARC_RESULT GetArchiveType(TYPE_RV_ARCHIVE& type) const = 0;
};

/// A copy of an archive's control data. It belongs to no store: the archive itself fills it.
class CRVXmlControlDataSet final : public XmlDataSetOf<TYPE_RV_OBJECT_CONTROL, BaseControlType>,
                                   public IRVControlDataSet {
public:
    BaseControlType GetControlElement() const { return Root(); }

    ARC_RESULT GetArchiveType(TYPE_RV_ARCHIVE& type) const override;
};

}  // namespace ZURARADir
