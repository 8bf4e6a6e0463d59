#include "core/binary_value.h"

#include "core/errors.h"
#include "platform/crypto.h"

namespace ZURARADir {
namespace {

constexpr std::uint32_t kSha1Length = 20;

Bytes Sha1(ByteSpan bytes) {
    Bytes digest(kSha1Length);
    std::uint32_t length = 0;
    Require(ComputeHash(platform::kAlgorithmSha1, LengthOf(bytes.size()), bytes.data(), &length,
                        digest.data()),
            ARC_E_SYSTEM);
    return digest;
}

}  // namespace

ByteSpan RequireBlob(const std::uint8_t* data, std::uint32_t length) {
    Require((data == nullptr) == (length == 0), ARC_E_INVALID_ARG);
    return {data, length};
}

DigestedValue::DigestedValue(const std::uint8_t* data, std::uint32_t length)
    : bytes(RequireBlob(data, length)), digest(bytes.empty() ? Bytes() : Sha1(bytes)) {}

void StoreBinaryData(const DigestedValue& value, const BaseBinaryDataType& element) {
    const BinaryDataType bytes = element.BinaryDataMember().New();
    const VerifyDataType digest = element.VerifyDataMember().New();
    bytes.SetValue(value.bytes);
    digest.SetValue(value.digest);
    element.BinaryDataMember().Replace(bytes);
    element.VerifyDataMember().Replace(digest);
}

ARC_RESULT ReadBinaryData(const BaseBinaryDataType& element, Bytes& value, bool& verified) {
    value.clear();
    verified = false;
    if (!element.HasBinaryData() || !element.HasVerifyData()) {
        return ARC_E_ELEMENT_MISSING;
    }
    const Bytes digest = element.GetVerifyData().GetValue();
    value = element.GetBinaryData().GetValue();
    verified = (value.empty() && digest.empty()) || digest == Sha1(value);
    return ARC_S_OK;
}

ARC_RESULT VerifyBinaryData(const BaseBinaryDataType& element, bool& verified) {
    Bytes value;
    return ReadBinaryData(element, value, verified);
}

Bytes ReadVerified(const BaseBinaryDataType& element, ARC_RESULT whenIncomplete) {
    Bytes value;
    bool verified = false;
    Require(ReadBinaryData(element, value, verified) == ARC_S_OK, whenIncomplete);
    Require(verified, ARC_E_FAILED);
    return value;
}

void RemoveBinaryData(const BaseBinaryDataType& element) {
    element.RemoveBinaryData();
    element.RemoveVerifyData();
}

}  // namespace ZURARADir
