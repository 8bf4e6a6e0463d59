#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "formats/archive_common_types.h"
#include "qorrvarc/result.h"

/// Bytes that are stored with their SHA-1 digest, so that damage to the file is noticed. A digest
/// that cannot be computed raises ARC_E_SYSTEM.
namespace ZURARADir {

/// A caller's pointer and length, which must both be given or both be null. Raises
/// ARC_E_INVALID_ARG otherwise.
ByteSpan RequireBlob(const std::uint8_t* data, std::uint32_t length);

/// A value that is ready to be stored. Setters make it before their first change, so that neither
/// its arguments nor its digest can fail them half way.
struct DigestedValue {
    DigestedValue(const std::uint8_t* data, std::uint32_t length);

    ByteSpan bytes;
    Bytes digest;  ///< The empty value has none.
};

/// Replaces the element's BinaryData and VerifyData, which then stand last.
void StoreBinaryData(const DigestedValue& value, const BaseBinaryDataType& element);

/// ARC_E_ELEMENT_MISSING when BinaryData or VerifyData is absent. A digest that differs is no
/// failure here: the value is read all the same.
ARC_RESULT ReadBinaryData(const BaseBinaryDataType& element, Bytes& value, bool& verified);
ARC_RESULT VerifyBinaryData(const BaseBinaryDataType& element, bool& verified);

/// The value, for getters that refuse a damaged one: raises ARC_E_FAILED for a digest that differs,
/// and `whenIncomplete` when BinaryData or VerifyData is absent.
Bytes ReadVerified(const BaseBinaryDataType& element, ARC_RESULT whenIncomplete = ARC_E_FAILED);

/// Removes BinaryData and VerifyData.
void RemoveBinaryData(const BaseBinaryDataType& element);

/// The two outputs through which a getter hands out bytes. Making it clears them.
class BlobOutput {
public:
    BlobOutput(std::uint8_t*& data, std::uint32_t& length) : data_(data), length_(length) {
        data_ = nullptr;
        length_ = 0;
    }

    /// The empty value stays a null pointer.
    void Give(ByteSpan value) const {
        if (!value.empty()) {
            VectorToBytes(value, data_, length_);
        }
    }

private:
    std::uint8_t*& data_;
    std::uint32_t& length_;
};

}  // namespace ZURARADir
