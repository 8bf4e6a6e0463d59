#include "core/bytes.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "core/errors.h"
#include "platform/crypto.h"
#include "platform/seam.h"
#include "platform/text.h"

namespace ZURARADir {

using platform::Crypto;
using platform::Seam;

bool SizeToDWord(std::uint64_t size, std::uint32_t* result, std::uint32_t maximum) {
    *result = Low32(size);
    return *result == size && (maximum == 0 || *result <= maximum);
}

std::uint32_t LengthOf(std::size_t size) {
    std::uint32_t length = 0;
    Require(SizeToDWord(size, &length), ARC_E_SYSTEM);
    return length;
}

Bytes BytesToVector(const std::uint8_t* data, std::uint32_t length) {
    return {data, data + length};
}

std::unique_ptr<std::uint8_t[]> NewBuffer(ByteSpan bytes) {
    auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(LengthOf(bytes.size()));
    std::ranges::copy(bytes, buffer.get());
    return buffer;
}

void VectorToBytes(ByteSpan bytes, std::uint8_t*& buffer, std::uint32_t& length) {
    buffer = NewBuffer(bytes).release();
    length = LengthOf(bytes.size());
}

platform::HResult BytesToHexString(std::uint32_t length, const std::uint8_t* data,
                                   std::wstring& text) {
    if (!data || length == 0) {
        return platform::kInvalidArgument;
    }
    return Guarded(kHResultBoundary, [&] {
        text = platform::FromUtf8(xmlbind::xs::HexBinary::Format({data, length}));
    });
}

platform::HResult HexStringToBytes(const std::wstring& text, std::uint32_t* length,
                                   std::uint8_t** bytes) {
    if (text.empty()) {
        *bytes = nullptr;
        *length = 0;
        return platform::kOk;
    }
    return Guarded(kHResultBoundary, [&] {
        Bytes value;
        for (std::size_t start = 0; start + 1 < text.size(); start += 2) {
            const wchar_t pair[] = {text[start], text[start + 1], L'\0'};
            value.push_back(static_cast<std::uint8_t>(std::wcstol(pair, nullptr, 16)));
        }
        VectorToBytes(value, *bytes, *length);
    });
}

bool ComputeHash(std::uint32_t algorithm, std::uint32_t length, const std::uint8_t* data,
                 std::uint32_t* digestLength, std::uint8_t* digest) {
    const auto computed = Seam<Crypto>::Get().Digest(algorithm, {data, length});
    if (computed) {
        std::ranges::copy(*computed, digest);
        *digestLength = LengthOf(computed->size());
    }
    return computed.has_value();
}

bool GenerateRandomBytes(std::uint32_t length, std::uint8_t* buffer) {
    return Seam<Crypto>::Get().FillRandom({buffer, length});
}

std::uint32_t BitsToBytes(std::uint32_t bits) {
    return bits / 8 + (bits % 8 == 0 ? 0 : 1);
}

void ReverseBytes(std::uint8_t* buffer, std::uint32_t length) {
    std::reverse(buffer, buffer + length);
}

std::int32_t GetBlobLength(const void* blob) {
    std::int32_t length = 0;
    if (blob) {
        std::memcpy(&length, blob, sizeof length);
    }
    return length;
}

const std::uint8_t* GetBlobData(const void* blob) {
    return blob ? static_cast<const std::uint8_t*>(blob) + sizeof(std::uint32_t) : nullptr;
}

platform::HResult WipeAndDeleteBuffer(std::uint8_t* buffer, std::uint32_t length) {
    // Volatile, or the compiler would drop writes to memory that is about to be freed.
    volatile std::uint8_t* const wiped = buffer;
    for (std::uint32_t i = 0; buffer && i < length; ++i) {
        wiped[i] = 0;
    }
    delete[] buffer;
    return platform::kOk;
}

}  // namespace ZURARADir
