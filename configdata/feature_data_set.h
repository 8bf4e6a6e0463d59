#pragma once

#include <string_view>

#include "core/xml_data_set.h"

namespace ZURARADir {

class IRVFeatureDataSet {
public:
    virtual ~IRVFeatureDataSet() = default;
    virtual ARC_RESULT GetFeatureName(std::wstring& name) const = 0;
};

/// The base of the six features. The name of its kind is the key of a feature's record.
class CRVXmlFeatureDataSet : public CRVXmlDataSet, public IRVFeatureDataSet {
public:
    ARC_RESULT GetFeatureName(std::wstring& name) const override;

protected:
    CRVXmlFeatureDataSet(TYPE_RV_OBJECT type, std::wstring_view name, const XmlNodeHolder& record);

    FeatureType Root() const { return GetDataSetRoot().As<FeatureType>(); }

    /// The result of a change, which on success is that of stamping the feature.
    ARC_RESULT Stamped(ARC_RESULT change);
    ARC_RESULT UpdateModificationTime();

    /// Two forms of field that only features have.
    static ARC_RESULT SetWithStatus(const xmlbind::ElementMember<KeyRecoveryDataType>& field,
                                    const std::uint8_t* data, std::uint32_t length,
                                    std::uint32_t status);
    static ARC_RESULT GetWithStatus(const xmlbind::ElementMember<KeyRecoveryDataType>& field,
                                    std::uint8_t*& data, std::uint32_t& length,
                                    std::uint32_t& status);
    static ARC_RESULT SetModulus(const xmlbind::ElementMember<TokenModulusType>& field,
                                 const std::uint8_t* data, std::uint32_t length);
    static ARC_RESULT GetModulus(const xmlbind::ElementMember<TokenModulusType>& field,
                                 std::uint8_t*& data, std::uint32_t& length,
                                 ARC_RESULT withoutModulus);
};

}  // namespace ZURARADir
