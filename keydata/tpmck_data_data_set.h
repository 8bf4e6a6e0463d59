#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcTpmckDataDataSet forwards to; the contracts are written there.
class IRVTpmckDataDataSet {
public:
    virtual ~IRVTpmckDataDataSet() = default;
    virtual ARC_RESULT SetId(const std::wstring& id) = 0;
    virtual ARC_RESULT GetId(std::wstring& id) const = 0;
    virtual ARC_RESULT SetEncryptionProperties(std::uint32_t valueEncSchema,
                                               std::uint32_t keyEncSchema, std::uint32_t commonKey,
                                               const std::wstring& keyUuid,
                                               const std::wstring& keyType, const std::wstring& iv,
                                               const std::uint8_t* key,
                                               std::uint32_t keyLength) = 0;
    virtual ARC_RESULT GetEncryptionProperties(std::uint32_t& valueEncSchema,
                                               std::uint32_t& keyEncSchema,
                                               std::uint32_t& commonKey, std::wstring& keyUuid,
                                               std::wstring& keyType, std::wstring& iv,
                                               std::uint8_t*& key,
                                               std::uint32_t& keyLength) const = 0;
    virtual ARC_RESULT SetAttribute(std::uint32_t type, const std::uint8_t* data,
                                    std::uint32_t length) = 0;
    virtual ARC_RESULT GetAttribute(std::uint32_t type, std::uint8_t*& data,
                                    std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasAttribute(std::uint32_t type) const = 0;
    virtual ARC_RESULT RemoveAttribute(std::uint32_t type) = 0;
    virtual void SetVersion(const std::wstring& version) = 0;
    virtual std::wstring GetVersion() const = 0;
};

/// A data object of the PKCS#11 token. Its version is a field of the record.
class CRVXmlTpmckDataDataSet final : public XmlDataSetOf<TYPE_RV_OBJECT_TPMCK_DATA, TPMCkDataType>,
                                     public IRVTpmckDataDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetId(const std::wstring& id) override;
    ARC_RESULT GetId(std::wstring& id) const override;
    ARC_RESULT SetEncryptionProperties(std::uint32_t valueEncSchema, std::uint32_t keyEncSchema,
                                       std::uint32_t commonKey, const std::wstring& keyUuid,
                                       const std::wstring& keyType, const std::wstring& iv,
                                       const std::uint8_t* key, std::uint32_t keyLength) override;
    ARC_RESULT GetEncryptionProperties(std::uint32_t& valueEncSchema, std::uint32_t& keyEncSchema,
                                       std::uint32_t& commonKey, std::wstring& keyUuid,
                                       std::wstring& keyType, std::wstring& iv, std::uint8_t*& key,
                                       std::uint32_t& keyLength) const override;
    ARC_RESULT SetAttribute(std::uint32_t type, const std::uint8_t* data,
                            std::uint32_t length) override;
    ARC_RESULT GetAttribute(std::uint32_t type, std::uint8_t*& data,
                            std::uint32_t& length) const override;
    ARC_RESULT HasAttribute(std::uint32_t type) const override;
    ARC_RESULT RemoveAttribute(std::uint32_t type) override;
    void SetVersion(const std::wstring& version) override;
    std::wstring GetVersion() const override;
};

}  // namespace ZURARADir
