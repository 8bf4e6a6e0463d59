#pragma once

#include "core/xml_data_set.h"
#include "formats/owner_document.h"

namespace ZURARADir {

/// What CRvArcTpmOwnerDataDataSet forwards to; the contracts are written there.
class IRVTpmOwnerDataDataSet {
public:
    virtual ~IRVTpmOwnerDataDataSet() = default;
    virtual ARC_RESULT SetData(const std::wstring& version, const std::wstring& softwareAuthor,
                               const std::wstring& creationDate, const std::wstring& creationUser,
                               const std::wstring& machineName, std::uint32_t manufacturerId,
                               const std::uint8_t* ownerAuth, std::uint32_t length) = 0;
    virtual ARC_RESULT GetData(std::wstring& version, std::wstring& softwareAuthor,
                               std::wstring& creationDate, std::wstring& creationUser,
                               std::wstring& machineName, std::uint32_t& manufacturerId,
                               std::unique_ptr<std::uint8_t[]>& ownerAuth,
                               std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasData() const = 0;
};

/// A TPM's owner authorization, and where and when it was backed up.
class CRVXmlTpmOwnerDataDataSet final
    : public XmlDataSetOf<TYPE_RV_OBJECT_TPM_OWNERDATA, tpmOwnerDataType>,
      public IRVTpmOwnerDataDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT SetData(const std::wstring& version, const std::wstring& softwareAuthor,
                       const std::wstring& creationDate, const std::wstring& creationUser,
                       const std::wstring& machineName, std::uint32_t manufacturerId,
                       const std::uint8_t* ownerAuth, std::uint32_t length) override;
    ARC_RESULT GetData(std::wstring& version, std::wstring& softwareAuthor,
                       std::wstring& creationDate, std::wstring& creationUser,
                       std::wstring& machineName, std::uint32_t& manufacturerId,
                       std::unique_ptr<std::uint8_t[]>& ownerAuth,
                       std::uint32_t& length) const override;
    ARC_RESULT HasData() const override;
};

}  // namespace ZURARADir
