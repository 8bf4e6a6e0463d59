#include "configdata/feature_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

CRVXmlFeatureDataSet::CRVXmlFeatureDataSet(TYPE_RV_OBJECT type, std::wstring_view name,
                                           const XmlNodeHolder& record)
    : CRVXmlDataSet(type, record) {
    Root().SetName(name);
}

ARC_RESULT CRVXmlFeatureDataSet::GetFeatureName(std::wstring& name) const {
    return GetText(Root().NameMember(), name);
}

ARC_RESULT CRVXmlFeatureDataSet::Stamped(ARC_RESULT change) {
    return change == ARC_S_OK ? UpdateModificationTime() : change;
}

ARC_RESULT CRVXmlFeatureDataSet::UpdateModificationTime() {
    return StampModified(Root().FPropertiesMember());
}

ARC_RESULT CRVXmlFeatureDataSet::SetWithStatus(const ElementMember<KeyRecoveryDataType>& field,
                                               const std::uint8_t* data, std::uint32_t length,
                                               std::uint32_t status) {
    return Guarded([&] {
        const DigestedValue value(data, length);
        const KeyRecoveryDataType element = field.GetOrAppend();
        StoreBinaryData(value, element);
        element.SetStatus(status);
    });
}

ARC_RESULT CRVXmlFeatureDataSet::GetWithStatus(const ElementMember<KeyRecoveryDataType>& field,
                                               std::uint8_t*& data, std::uint32_t& length,
                                               std::uint32_t& status) {
    const BlobOutput output(data, length);
    status = 0;
    return Guarded([&] {
        const KeyRecoveryDataType element = Required(field.Get(), ARC_E_NOT_FOUND);
        const Bytes value = ReadVerified(element);
        const std::uint32_t storedStatus = Low32(element.StatusMember().GetOr(0));
        output.Give(value);
        status = storedStatus;
    });
}

ARC_RESULT CRVXmlFeatureDataSet::SetModulus(const ElementMember<TokenModulusType>& field,
                                            const std::uint8_t* data, std::uint32_t length) {
    return Guarded([&] {
        const DigestedValue value(data, length);
        StoreBinaryData(value, field.GetOrAppend().GetOrAppendTokenModulus());
    });
}

ARC_RESULT CRVXmlFeatureDataSet::GetModulus(const ElementMember<TokenModulusType>& field,
                                            std::uint8_t*& data, std::uint32_t& length,
                                            ARC_RESULT withoutModulus) {
    const BlobOutput output(data, length);
    return Guarded([&] {
        const TokenModulusType key = Required(field.Get(), ARC_E_NOT_FOUND);
        output.Give(ReadVerified(Required(key.GetTokenModulus(), withoutModulus)));
    });
}

}  // namespace ZURARADir
