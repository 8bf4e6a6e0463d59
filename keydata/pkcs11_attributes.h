#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "formats/archive_common_types.h"
#include "qorrvarc/result.h"

namespace ZURARADir {

/// The attribute types that the token keeps, as PKCS#11 numbers them.
enum class Cka : std::uint32_t {
    Private = 0x0002,
    Label = 0x0003,
    Application = 0x0010,
    Value = 0x0011,
    ObjectId = 0x0012,
    CertificateType = 0x0080,
    Issuer = 0x0081,
    SerialNumber = 0x0082,
    Trusted = 0x0086,
    Subject = 0x0101,
    Id = 0x0102,
    Sensitive = 0x0103,
    Encrypt = 0x0104,
    Decrypt = 0x0105,
    Wrap = 0x0106,
    Unwrap = 0x0107,
    Sign = 0x0108,
    Verify = 0x010A,
    Derive = 0x010C,
    StartDate = 0x0110,
    EndDate = 0x0111,
    Local = 0x0163,
    NeverExtractable = 0x0164,
    AlwaysSensitive = 0x0165,
};

/// Where and how a record keeps one attribute.
struct Pkcs11Attribute {
    enum class Form {
        Hexadecimal,
        Digested,
        DigestedInLastingElement,  ///< The element holds more, and stays when the value is removed.
    };

    Cka type;
    std::string_view element;
    std::string_view parent = {};  ///< Empty for an element directly in the record.
    Form form = Form::Hexadecimal;
};

/// The four attribute operations of a token object, on its record and by its table.
class Pkcs11Attributes {
public:
    Pkcs11Attributes(XmlNodeHolder record, std::span<const Pkcs11Attribute> table)
        : record_(std::move(record)), table_(table) {}

    ARC_RESULT Set(std::uint32_t type, const std::uint8_t* data, std::uint32_t length) const;
    ARC_RESULT Get(std::uint32_t type, std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT Has(std::uint32_t type) const;
    ARC_RESULT Remove(std::uint32_t type) const;

private:
    using Elements = xmlbind::ElementMember<BaseBinaryDataType>;

    /// Raises ARC_E_INVALID_ARG for a type that is not in the table.
    const Pkcs11Attribute& Find(std::uint32_t type) const;

    /// Raises ARC_E_NOT_FOUND when the attribute is not set.
    Elements Present(const Pkcs11Attribute& attribute) const;
    BaseBinaryDataType GetOrAppend(const Pkcs11Attribute& attribute) const;

    XmlNodeHolder record_;
    std::span<const Pkcs11Attribute> table_;
};

}  // namespace ZURARADir
