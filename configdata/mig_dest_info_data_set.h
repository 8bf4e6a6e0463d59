#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcMigDestInfoDataSet forwards to; the contracts are written there.
class IRVMigDestInfoDataSet {
public:
    virtual ~IRVMigDestInfoDataSet() = default;
    virtual ARC_RESULT SetDestPublicKey(const std::uint8_t* data, std::uint32_t length,
                                        const std::wstring& uuid) = 0;
    virtual ARC_RESULT GetDestPublicKey(std::uint8_t*& data, std::uint32_t& length,
                                        std::wstring& uuid) const = 0;
    virtual ARC_RESULT HasDestPublicKey() const = 0;
    virtual ARC_RESULT RemoveDestPublicKey() = 0;
};

/// The public key of a migration's destination.
class CRVXmlMigDestInfoDataSet final
    : public XmlDataSetOf<TYPE_RV_OBJECT_MIGDESTINFO, DestPublicKeyType>,
      public IRVMigDestInfoDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetDestPublicKey(const std::uint8_t* data, std::uint32_t length,
                                const std::wstring& uuid) override;
    ARC_RESULT GetDestPublicKey(std::uint8_t*& data, std::uint32_t& length,
                                std::wstring& uuid) const override;
    ARC_RESULT HasDestPublicKey() const override;
    ARC_RESULT RemoveDestPublicKey() override;
};

}  // namespace ZURARADir
