#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "formats/xml/values.h"
#include "platform/status.h"

/// Bytes on their way into and out of the library. A buffer that is handed out comes from new[].
namespace ZURARADir {

using xmlbind::Bytes;
using xmlbind::ByteSpan;

/// Stores the low 32 bits. False when that loses any, or exceeds a maximum other than 0.
bool SizeToDWord(std::uint64_t size, std::uint32_t* result, std::uint32_t maximum = 0);

/// A size as an interface reports it. Raises ARC_E_SYSTEM for one that does not fit.
std::uint32_t LengthOf(std::size_t size);

/// The low 32 bits of a stored number, which are all that an interface reports.
inline std::uint32_t Low32(std::uint64_t number) {
    return static_cast<std::uint32_t>(number);
}

Bytes BytesToVector(const std::uint8_t* data, std::uint32_t length);
std::unique_ptr<std::uint8_t[]> NewBuffer(ByteSpan bytes);

/// Hands out a buffer, for no bytes too.
void VectorToBytes(ByteSpan bytes, std::uint8_t*& buffer, std::uint32_t& length);

/// Upper-case digits. kInvalidArgument, with the text as it was, when there are no bytes.
platform::HResult BytesToHexString(std::uint32_t length, const std::uint8_t* data,
                                   std::wstring& text);

/// Reads each pair of characters as far as it is a number, and ignores an odd last one. An empty
/// text gives a null buffer.
platform::HResult HexStringToBytes(const std::wstring& text, std::uint32_t* length,
                                   std::uint8_t** bytes);

/// `digest` must have room for a digest of the algorithm. A failure leaves the outputs alone.
bool ComputeHash(std::uint32_t algorithm, std::uint32_t length, const std::uint8_t* data,
                 std::uint32_t* digestLength, std::uint8_t* digest);
bool GenerateRandomBytes(std::uint32_t length, std::uint8_t* buffer);

std::uint32_t BitsToBytes(std::uint32_t bits);
void ReverseBytes(std::uint8_t* buffer, std::uint32_t length);

/// A blob is a 32-bit length with that many bytes behind it. Null gives 0 and null.
std::int32_t GetBlobLength(const void* blob);
const std::uint8_t* GetBlobData(const void* blob);

platform::HResult WipeAndDeleteBuffer(std::uint8_t* buffer, std::uint32_t length);

}  // namespace ZURARADir
