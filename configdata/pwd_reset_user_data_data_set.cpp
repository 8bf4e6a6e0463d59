#include "configdata/pwd_reset_user_data_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlPwdResetUserDataDataSet::SetData(const std::uint8_t* data, std::uint32_t length) {
    return Guarded([&] { StoreBinaryData({data, length}, Root()); });
}

ARC_RESULT CRVXmlPwdResetUserDataDataSet::GetData(std::uint8_t*& data,
                                                  std::uint32_t& length) const {
    const BlobOutput output(data, length);
    return Guarded([&] { output.Give(ReadVerified(Root(), ARC_E_NOT_FOUND)); });
}

ARC_RESULT CRVXmlPwdResetUserDataDataSet::HasData() const {
    return HasField(Root().BinaryDataMember());
}

ARC_RESULT CRVXmlPwdResetUserDataDataSet::RemoveData() {
    return RemoveValueOf(Root());
}

ARC_RESULT CRVXmlPwdResetUserDataDataSet::SetIdentifier(const std::wstring& identifier) {
    return SetText(Root().IdentifierMember(), identifier);
}

ARC_RESULT CRVXmlPwdResetUserDataDataSet::GetIdentifier(std::wstring& identifier) const {
    return GetText(Root().IdentifierMember(), identifier);
}

ARC_RESULT CRVXmlPwdResetUserDataDataSet::HasIdentifier() const {
    return HasField(Root().IdentifierMember());
}

ARC_RESULT CRVXmlPwdResetUserDataDataSet::RemoveIdentifier() {
    return RemoveField(Root().IdentifierMember());
}

}  // namespace ZURARADir
