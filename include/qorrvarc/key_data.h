#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qorrvarc/data_set.h"

namespace ZURARADir {

class IRVCapiCertDataSet;
class IRVTpmOwnerDataDataSet;
class IRVTpmcpContainerDataSet;
class IRVTpmcpDefaultContainerDataSet;
class IRVTssPsKeyDataSet;

/// One key of the TSS persistent storage.
class QORRVARC_API CRvArcTssPsKeyDataSet : public CRvArcExportBase {
public:
    CRvArcTssPsKeyDataSet();

    /// The key's UUID, in any form: its primary key. The getter gives ARC_E_ELEMENT_MISSING when
    /// there is none.
    ARC_RESULT SetUUID(const std::wstring& uuid);
    ARC_RESULT GetUUID(std::wstring& uuid) const;

    /// The parent key and the storage that holds it; neither may be empty. The getter gives
    /// ARC_E_ELEMENT_MISSING unless both are there.
    ARC_RESULT SetParentKeyInfo(const std::wstring& uuid, const std::wstring& storageContext);
    ARC_RESULT GetParentKeyInfo(std::wstring& uuid, std::wstring& storageContext) const;

    /// The key blob, length first. It cannot be empty, and a store takes no key without it. The
    /// getter gives ARC_E_ELEMENT_MISSING when there is none. It hands out a damaged blob too, with
    /// ARC_S_OK: check `verified`.
    ARC_RESULT SetBinaryKeyData(std::uint32_t length, const std::uint8_t* data);
    ARC_RESULT GetBinaryKeyData(std::uint32_t& length, std::uint8_t*& data, bool& verified) const;

    /// The key migration secret, as the caller has encrypted it. A plain-text size of 0 leaves the
    /// one that is stored. The getter gives ARC_E_FAILED also where the digest cannot be computed.
    ARC_RESULT GetKeyMigrationSecret(std::uint8_t*& data, std::uint32_t& length,
                                     std::uint32_t& encSchema, std::uint32_t& plainTextSize) const;
    ARC_RESULT SetKeyMigrationSecret(const std::uint8_t* data, std::uint32_t length,
                                     std::uint32_t encSchema, std::uint32_t plainTextSize);

    /// The bytes that bind the key to a TPM, length first and stored without a digest. A null
    /// pointer or a length of 0 removes them. The setter gives ARC_E_NOT_FOUND until another setter
    /// has been called.
    ARC_RESULT GetKeyBindData(std::uint32_t& length, std::uint8_t*& data) const;
    ARC_RESULT SetKeyBindData(std::uint32_t length, const std::uint8_t* data);

    /// When a setter was last called, in UTC.
    ARC_RESULT GetModificationTime(std::wstring& time) override;

    /// The same as GetUUID and SetUUID.
    ARC_RESULT GetPrimaryKey(std::wstring& key) override;
    ARC_RESULT SetPrimaryKey(const std::wstring& key) override;

protected:
    friend class CRVStore;
    explicit CRvArcTssPsKeyDataSet(IRVTssPsKeyDataSet* dataSet);

private:
    IRVTssPsKeyDataSet* GetXmlDataSet() const;
};

/// A key container of the cryptographic service provider.
class QORRVARC_API CRvArcTpmcpContainerDataSet : public CRvArcExportBase {
public:
    CRvArcTpmcpContainerDataSet();

    /// The container's name: its primary key. The getter gives ARC_E_ELEMENT_MISSING when there is
    /// none.
    ARC_RESULT SetName(const std::wstring& name);
    ARC_RESULT GetName(std::wstring& name) const;

    /// ARC_E_ALREADY_EXISTS when the container has a key with that identifier.
    ARC_RESULT AddKey(std::uint32_t id, std::uint32_t flags, const std::wstring& uuid,
                      bool imported);

    /// ARC_E_NOT_FOUND when it has none, ARC_E_ELEMENT_MISSING for a stored key without its flags
    /// or its UUID.
    ARC_RESULT LookupKey(std::uint32_t id, std::uint32_t& flags, std::wstring& uuid,
                         bool& imported) const;

    /// The same as GetName and SetName.
    ARC_RESULT GetPrimaryKey(std::wstring& key) override;
    ARC_RESULT SetPrimaryKey(const std::wstring& key) override;

protected:
    friend class CRVStore;
    explicit CRvArcTpmcpContainerDataSet(IRVTpmcpContainerDataSet* dataSet);
    IRVTpmcpContainerDataSet* GetXmlDataSet() const;
};

/// Which key container is the default one. A store has at most one such record.
class QORRVARC_API CRvArcTpmcpDefaultContainerDataSet : public CRvArcExportBase {
public:
    CRvArcTpmcpDefaultContainerDataSet();

    /// The name of that container. The getter gives ARC_E_ELEMENT_MISSING when there is none.
    ARC_RESULT SetName(const std::wstring& name);
    ARC_RESULT GetName(std::wstring& name) const;

protected:
    friend class CRVStore;
    explicit CRvArcTpmcpDefaultContainerDataSet(IRVTpmcpDefaultContainerDataSet* dataSet);
    IRVTpmcpDefaultContainerDataSet* GetXmlDataSet() const;
};

/// The certificates of one logical certificate store.
class QORRVARC_API CRvArcCapiCertDataSet : public CRvArcExportBase {
public:
    CRvArcCapiCertDataSet();

    /// The logical store's name: its primary key. The getter gives ARC_E_FAILED when there is none.
    ARC_RESULT SetStoreName(const std::wstring& name);
    ARC_RESULT GetStoreName(std::wstring& name) const;

    /// The certificate under a thumbprint. Neither is parsed or checked against the other. Setting
    /// one makes it the last.
    ARC_RESULT SetCertificate(const std::wstring& thumbprint, const std::uint8_t* data,
                              std::uint32_t length);
    ARC_RESULT GetCertificate(const std::wstring& thumbprint, std::uint8_t*& data,
                              std::uint32_t& length) const;
    ARC_RESULT RemoveCertificate(const std::wstring& thumbprint);
    ARC_RESULT HasCertificate(const std::wstring& thumbprint) const;

    /// The thumbprints, in the order of the certificates.
    ARC_RESULT EnumCertificates(std::vector<std::wstring>& thumbprints) const;

    /// The same as GetStoreName and SetStoreName.
    ARC_RESULT GetPrimaryKey(std::wstring& key) override;
    ARC_RESULT SetPrimaryKey(const std::wstring& key) override;

protected:
    friend class CRVStore;
    explicit CRvArcCapiCertDataSet(IRVCapiCertDataSet* dataSet);

private:
    IRVCapiCertDataSet* GetXmlDataSet() const;
};

/// The record of an owner-authorization file: a TPM's owner authorization, and where and when it
/// was backed up.
class QORRVARC_API CRvArcTpmOwnerDataDataSet : public CRvArcExportBase {
public:
    CRvArcTpmOwnerDataDataSet();

    /// The texts may be empty, but the date must be an XML Schema dateTime such as
    /// "2026-01-31T12:00:00Z", or the result is ARC_E_UNEXPECTED. The authorization value is stored
    /// as plain Base64, without a digest.
    ARC_RESULT SetData(const std::wstring& version, const std::wstring& softwareAuthor,
                       const std::wstring& creationDate, const std::wstring& creationUser,
                       const std::wstring& machineName, std::uint32_t manufacturerId,
                       const std::uint8_t* ownerAuth, std::uint32_t length);

    /// Gives a buffer for the empty value too. ARC_E_NOT_FOUND without an authorization value and
    /// ARC_E_ELEMENT_MISSING without another item leave the outputs as they were.
    ARC_RESULT GetData(std::wstring& version, std::wstring& softwareAuthor,
                       std::wstring& creationDate, std::wstring& creationUser,
                       std::wstring& machineName, std::uint32_t& manufacturerId,
                       std::unique_ptr<std::uint8_t[]>& ownerAuth, std::uint32_t& length) const;

    /// Whether there is an authorization value.
    ARC_RESULT HasData() const;

protected:
    friend class CRVStore;
    explicit CRvArcTpmOwnerDataDataSet(IRVTpmOwnerDataDataSet* dataSet);

private:
    IRVTpmOwnerDataDataSet* GetXmlDataSet() const;
};

}  // namespace ZURARADir
