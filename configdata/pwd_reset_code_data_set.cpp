#include "configdata/pwd_reset_code_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlPwdResetCodeDataSet::SetData(const std::uint8_t* data, std::uint32_t length) {
    return Guarded([&] { StoreBinaryData({data, length}, Root()); });
}

ARC_RESULT CRVXmlPwdResetCodeDataSet::GetData(std::uint8_t*& data, std::uint32_t& length) const {
    const BlobOutput output(data, length);
    return Guarded([&] {
        Check(HasData());
        output.Give(ReadVerified(Root()));
    });
}

ARC_RESULT CRVXmlPwdResetCodeDataSet::HasData() const {
    return HasField(Root().BinaryDataMember());
}

ARC_RESULT CRVXmlPwdResetCodeDataSet::RemoveData() {
    return RemoveValueOf(Root());
}

}  // namespace ZURARADir
