#pragma once

#include <cstdint>
#include <string>

#include "core/binary_value.h"
#include "formats/archive_key_types.h"

namespace ZURARADir {

/// The arguments with which a data object, or the common symmetric key, is given its encryption
/// key. Making it raises whatever is wrong with them.
class EncryptionKeyInput {
public:
    EncryptionKeyInput(std::uint32_t encSchema, std::uint32_t commonKey, const std::wstring& uuid,
                       const std::wstring& type, const std::wstring& iv, const std::uint8_t* key,
                       std::uint32_t length);

    void StoreIn(const TPMCkDataType& record) const;

private:
    std::uint32_t encSchema_;
    std::uint32_t commonKey_;
    std::wstring_view uuid_;
    std::wstring_view type_;
    std::wstring_view iv_;
    DigestedValue key_;
};

/// The outputs through which that key is read back. Making it clears them.
class EncryptionKeyOutput {
public:
    EncryptionKeyOutput(std::uint32_t& encSchema, std::uint32_t& commonKey, std::wstring& uuid,
                        std::wstring& type, std::wstring& iv, std::uint8_t*& key,
                        std::uint32_t& length);

    /// Fills them in order, and raises at the first part that is missing.
    void ReadFrom(const TPMCkDataType& record) const;

private:
    std::uint32_t& encSchema_;
    std::uint32_t& commonKey_;
    std::wstring& uuid_;
    std::wstring& type_;
    std::wstring& iv_;
    BlobOutput key_;
};

}  // namespace ZURARADir
