#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcTpmckCommonSymKeyDataSet forwards to; the contracts are written there.
class IRVTpmckCommonSymKeyDataSet {
public:
    virtual ~IRVTpmckCommonSymKeyDataSet() = default;
    virtual ARC_RESULT SetKeyId(const std::wstring& id) = 0;
    virtual ARC_RESULT GetKeyId(std::wstring& id) const = 0;
    virtual ARC_RESULT SetEncryptionProperties(std::uint32_t keyEncSchema, std::uint32_t commonKey,
                                               const std::wstring& keyUuid,
                                               const std::wstring& keyType, const std::wstring& iv,
                                               const std::uint8_t* key,
                                               std::uint32_t keyLength) = 0;
    virtual ARC_RESULT GetEncryptionProperties(std::uint32_t& keyEncSchema,
                                               std::uint32_t& commonKey, std::wstring& keyUuid,
                                               std::wstring& keyType, std::wstring& iv,
                                               std::uint8_t*& key,
                                               std::uint32_t& keyLength) const = 0;
};

/// The symmetric key that the data objects of the PKCS#11 token have in common.
class CRVXmlTpmckCommonSymKeyDataSet final
    : public XmlDataSetOf<TYPE_RV_OBJECT_TPMCK_COMMON_SYMKEY, TPMCkDataType>,
      public IRVTpmckCommonSymKeyDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetKeyId(const std::wstring& id) override;
    ARC_RESULT GetKeyId(std::wstring& id) const override;
    ARC_RESULT SetEncryptionProperties(std::uint32_t keyEncSchema, std::uint32_t commonKey,
                                       const std::wstring& keyUuid, const std::wstring& keyType,
                                       const std::wstring& iv, const std::uint8_t* key,
                                       std::uint32_t keyLength) override;
    ARC_RESULT GetEncryptionProperties(std::uint32_t& keyEncSchema, std::uint32_t& commonKey,
                                       std::wstring& keyUuid, std::wstring& keyType,
                                       std::wstring& iv, std::uint8_t*& key,
                                       std::uint32_t& keyLength) const override;
};

}  // namespace ZURARADir
