#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcTssPsKeyDataSet forwards to; the contracts are written there.
class IRVTssPsKeyDataSet {
public:
    virtual ~IRVTssPsKeyDataSet() = default;
    virtual ARC_RESULT SetUUID(const std::wstring& uuid) = 0;
    virtual ARC_RESULT GetUUID(std::wstring& uuid) const = 0;
    virtual ARC_RESULT SetParentKeyInfo(const std::wstring& uuid,
                                        const std::wstring& storageContext) = 0;
    virtual ARC_RESULT GetParentKeyInfo(std::wstring& uuid, std::wstring& storageContext) const = 0;
    virtual ARC_RESULT SetBinaryKeyData(std::uint32_t length, const std::uint8_t* data) = 0;
    virtual ARC_RESULT GetBinaryKeyData(std::uint32_t& length, std::uint8_t*& data,
                                        bool& verified) const = 0;
    virtual ARC_RESULT GetKeyMigrationSecret(std::uint8_t*& data, std::uint32_t& length,
                                             std::uint32_t& encSchema,
                                             std::uint32_t& plainTextSize) const = 0;
    virtual ARC_RESULT SetKeyMigrationSecret(const std::uint8_t* data, std::uint32_t length,
                                             std::uint32_t encSchema,
                                             std::uint32_t plainTextSize) = 0;
    virtual ARC_RESULT GetKeyBindData(std::uint32_t& length, std::uint8_t*& data) const = 0;
    virtual ARC_RESULT SetKeyBindData(std::uint32_t length, const std::uint8_t* data) = 0;
    virtual ARC_RESULT GetModificationTime(std::wstring& time) const = 0;
};

/// One key of the TSS persistent storage.
class CRVXmlTssPsKeyDataSet final : public XmlDataSetOf<TYPE_RV_OBJECT_TSSPS_KEY, TSSPsKeyType>,
                                    public IRVTssPsKeyDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetUUID(const std::wstring& uuid) override;
    ARC_RESULT GetUUID(std::wstring& uuid) const override;
    ARC_RESULT SetParentKeyInfo(const std::wstring& uuid,
                                const std::wstring& storageContext) override;
    ARC_RESULT GetParentKeyInfo(std::wstring& uuid, std::wstring& storageContext) const override;
    ARC_RESULT SetBinaryKeyData(std::uint32_t length, const std::uint8_t* data) override;
    ARC_RESULT GetBinaryKeyData(std::uint32_t& length, std::uint8_t*& data,
                                bool& verified) const override;
    ARC_RESULT GetKeyMigrationSecret(std::uint8_t*& data, std::uint32_t& length,
                                     std::uint32_t& encSchema,
                                     std::uint32_t& plainTextSize) const override;
    ARC_RESULT SetKeyMigrationSecret(const std::uint8_t* data, std::uint32_t length,
                                     std::uint32_t encSchema, std::uint32_t plainTextSize) override;
    ARC_RESULT GetKeyBindData(std::uint32_t& length, std::uint8_t*& data) const override;
    ARC_RESULT SetKeyBindData(std::uint32_t length, const std::uint8_t* data) override;
    ARC_RESULT GetModificationTime(std::wstring& time) const override;

private:
    /// The result of a change, which on success is that of stamping the key.
    ARC_RESULT Stamped(ARC_RESULT change) {
        return change == ARC_S_OK ? UpdateKeyProperties() : change;
    }
    ARC_RESULT UpdateKeyProperties() { return StampModified(Root().KPropertiesMember()); }
};

}  // namespace ZURARADir
