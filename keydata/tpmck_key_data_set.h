#pragma once

#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcTpmckKeyDataSet forwards to; the contracts are written there.
class IRVTpmckKeyDataSet {
public:
    virtual ~IRVTpmckKeyDataSet() = default;
    virtual ARC_RESULT SetId(const std::wstring& id) = 0;
    virtual ARC_RESULT GetId(std::wstring& id) const = 0;
    virtual ARC_RESULT SetTcpaKeyUUID(const std::wstring& uuid) = 0;
    virtual ARC_RESULT GetTcpaKeyUUID(std::wstring& uuid) const = 0;
    virtual ARC_RESULT SetKeyFlags(std::uint32_t flags) = 0;
    virtual ARC_RESULT GetKeyFlags(std::uint32_t& flags) const = 0;
    virtual ARC_RESULT SetAttribute(std::uint32_t type, std::uint32_t objectClass,
                                    const std::uint8_t* data, std::uint32_t length) = 0;
    virtual ARC_RESULT GetAttribute(std::uint32_t type, std::uint32_t objectClass,
                                    std::uint8_t*& data, std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasAttribute(std::uint32_t type, std::uint32_t objectClass) const = 0;
    virtual ARC_RESULT RemoveAttribute(std::uint32_t type, std::uint32_t objectClass) = 0;
};

/// A key pair of the PKCS#11 token: the attributes of both its objects.
class CRVXmlTpmckKeyDataSet final : public XmlDataSetOf<TYPE_RV_OBJECT_TPMCK_KEY, TPMCkKeyType>,
                                    public IRVTpmckKeyDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetId(const std::wstring& id) override;
    ARC_RESULT GetId(std::wstring& id) const override;
    ARC_RESULT SetTcpaKeyUUID(const std::wstring& uuid) override;
    ARC_RESULT GetTcpaKeyUUID(std::wstring& uuid) const override;
    ARC_RESULT SetKeyFlags(std::uint32_t flags) override;
    ARC_RESULT GetKeyFlags(std::uint32_t& flags) const override;
    ARC_RESULT SetAttribute(std::uint32_t type, std::uint32_t objectClass, const std::uint8_t* data,
                            std::uint32_t length) override;
    ARC_RESULT GetAttribute(std::uint32_t type, std::uint32_t objectClass, std::uint8_t*& data,
                            std::uint32_t& length) const override;
    ARC_RESULT HasAttribute(std::uint32_t type, std::uint32_t objectClass) const override;
    ARC_RESULT RemoveAttribute(std::uint32_t type, std::uint32_t objectClass) override;
};

}  // namespace ZURARADir
