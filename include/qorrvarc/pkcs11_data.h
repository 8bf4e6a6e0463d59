#pragma once

#include <cstdint>
#include <string>

#include "qorrvarc/data_set.h"

namespace ZURARADir {

class IRVTpmckCertificateDataSet;
class IRVTpmckCommonSymKeyDataSet;
class IRVTpmckDataDataSet;
class IRVTpmckKeyDataSet;

/// A key pair of the PKCS#11 token: the attributes of its public and its private key object.
class QORRVARC_API CRvArcTpmckKeyDataSet : public CRvArcExportBase {
public:
    CRvArcTpmckKeyDataSet();

    /// The object's identifier: its primary key.
    ARC_RESULT SetId(const std::wstring& id);
    ARC_RESULT GetId(std::wstring& id) const;

    /// The UUID of the TPM key behind the pair.
    ARC_RESULT SetTcpaKeyUUID(const std::wstring& uuid);
    ARC_RESULT GetTcpaKeyUUID(std::wstring& uuid) const;

    /// Flags of the caller's choosing.
    ARC_RESULT SetKeyFlags(std::uint32_t flags);
    ARC_RESULT GetKeyFlags(std::uint32_t& flags) const;

    /// The attribute type comes first, then the object class. Values are stored without a digest.
    ///
    /// CKO_PUBLIC_KEY and CKO_PRIVATE_KEY each have their own CKA_LABEL, CKA_ID, CKA_SUBJECT,
    /// CKA_START_DATE and CKA_END_DATE. The public key also has CKA_PRIVATE, CKA_TRUSTED,
    /// CKA_LOCAL, CKA_ENCRYPT, CKA_WRAP, CKA_VERIFY and CKA_DERIVE; the private key CKA_DECRYPT,
    /// CKA_UNWRAP, CKA_SIGN, CKA_SENSITIVE, CKA_NEVER_EXTRACTABLE and CKA_ALWAYS_SENSITIVE. Any
    /// other is ARC_E_INVALID_ARG. The getter gives a buffer for the empty value too.
    ARC_RESULT SetAttribute(std::uint32_t type, std::uint32_t objectClass, const std::uint8_t* data,
                            std::uint32_t length);
    ARC_RESULT GetAttribute(std::uint32_t type, std::uint32_t objectClass, std::uint8_t*& data,
                            std::uint32_t& length) const;
    ARC_RESULT HasAttribute(std::uint32_t type, std::uint32_t objectClass) const;
    ARC_RESULT RemoveAttribute(std::uint32_t type, std::uint32_t objectClass);

    /// The same as GetId and SetId.
    ARC_RESULT GetPrimaryKey(std::wstring& key) override;
    ARC_RESULT SetPrimaryKey(const std::wstring& key) override;

protected:
    friend class CRVStore;
    explicit CRvArcTpmckKeyDataSet(IRVTpmckKeyDataSet* dataSet);
    IRVTpmckKeyDataSet* GetXmlDataSet() const;
};

/// A certificate object of the PKCS#11 token.
class QORRVARC_API CRvArcTpmckCertificateDataSet : public CRvArcExportBase {
public:
    CRvArcTpmckCertificateDataSet();

    /// The object's identifier: its primary key.
    ARC_RESULT SetId(const std::wstring& id);
    ARC_RESULT GetId(std::wstring& id) const;

    /// The attributes CKA_PRIVATE, CKA_LABEL, CKA_CERTIFICATE_TYPE, CKA_ISSUER, CKA_SERIAL_NUMBER,
    /// CKA_TRUSTED, CKA_SUBJECT, CKA_ID and, alone with a digest, CKA_VALUE. Any other is
    /// ARC_E_INVALID_ARG. The getter gives a buffer for the empty value too.
    ARC_RESULT SetAttribute(std::uint32_t type, const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetAttribute(std::uint32_t type, std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasAttribute(std::uint32_t type) const;
    ARC_RESULT RemoveAttribute(std::uint32_t type);

    /// The same as GetId and SetId.
    ARC_RESULT GetPrimaryKey(std::wstring& key) override;
    ARC_RESULT SetPrimaryKey(const std::wstring& key) override;

protected:
    friend class CRVStore;
    explicit CRvArcTpmckCertificateDataSet(IRVTpmckCertificateDataSet* dataSet);
    IRVTpmckCertificateDataSet* GetXmlDataSet() const;
};

/// A data object of the PKCS#11 token.
class QORRVARC_API CRvArcTpmckDataDataSet : public CRvArcExportBase {
public:
    CRvArcTpmckDataDataSet();

    /// The object's identifier: its primary key.
    ARC_RESULT SetId(const std::wstring& id);
    ARC_RESULT GetId(std::wstring& id) const;

    /// How the caller has encrypted CKA_VALUE, and with which key. They outlast the removal of the
    /// value. The texts may be empty, but not the UUID alone. The getter gives ARC_E_FAILED when a
    /// part is missing or the key is damaged, and ARC_E_ELEMENT_MISSING for a key that lacks its
    /// bytes or its digest; what it has read by then stays in the outputs.
    ARC_RESULT SetEncryptionProperties(std::uint32_t valueEncSchema, std::uint32_t keyEncSchema,
                                       std::uint32_t commonKey, const std::wstring& keyUuid,
                                       const std::wstring& keyType, const std::wstring& iv,
                                       const std::uint8_t* key, std::uint32_t keyLength);
    ARC_RESULT GetEncryptionProperties(std::uint32_t& valueEncSchema, std::uint32_t& keyEncSchema,
                                       std::uint32_t& commonKey, std::wstring& keyUuid,
                                       std::wstring& keyType, std::wstring& iv, std::uint8_t*& key,
                                       std::uint32_t& keyLength) const;

    /// The attributes CKA_PRIVATE, CKA_LABEL, CKA_APPLICATION, CKA_OBJECT_ID and, alone with a
    /// digest, CKA_VALUE. Any other is ARC_E_INVALID_ARG. The getter gives a buffer for the empty
    /// value too.
    ARC_RESULT SetAttribute(std::uint32_t type, const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetAttribute(std::uint32_t type, std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasAttribute(std::uint32_t type) const;
    ARC_RESULT RemoveAttribute(std::uint32_t type);

    /// The version is stored in the record, and starts as "1.0.0.0". A version that is empty or
    /// cannot be stored is ignored. A record that another program stored without one gives an empty
    /// version, and a store takes it back only once it has been given one.
    void SetVersion(const std::wstring& version) override;
    std::wstring GetVersion() const override;

    /// The same as GetId and SetId.
    ARC_RESULT GetPrimaryKey(std::wstring& key) override;
    ARC_RESULT SetPrimaryKey(const std::wstring& key) override;

protected:
    friend class CRVStore;
    explicit CRvArcTpmckDataDataSet(IRVTpmckDataDataSet* dataSet);
    IRVTpmckDataDataSet* GetXmlDataSet() const;
};

/// The symmetric key that the data objects of the PKCS#11 token have in common. A store has at most
/// one.
class QORRVARC_API CRvArcTpmckCommonSymKeyDataSet : public CRvArcExportBase {
public:
    CRvArcTpmckCommonSymKeyDataSet();

    /// The key's identifier. It is the primary key, though a store does not compare it.
    ARC_RESULT SetKeyId(const std::wstring& id);
    ARC_RESULT GetKeyId(std::wstring& id) const;

    /// The key, and how the caller has encrypted it. The texts may be empty, but not the UUID
    /// alone. The getter gives ARC_E_FAILED when a part is missing or the key is damaged, and
    /// ARC_E_ELEMENT_MISSING for a key that lacks its bytes or its digest; what it has read by then
    /// stays in the outputs.
    ARC_RESULT SetEncryptionProperties(std::uint32_t keyEncSchema, std::uint32_t commonKey,
                                       const std::wstring& keyUuid, const std::wstring& keyType,
                                       const std::wstring& iv, const std::uint8_t* key,
                                       std::uint32_t keyLength);
    ARC_RESULT GetEncryptionProperties(std::uint32_t& keyEncSchema, std::uint32_t& commonKey,
                                       std::wstring& keyUuid, std::wstring& keyType,
                                       std::wstring& iv, std::uint8_t*& key,
                                       std::uint32_t& keyLength) const;

    /// The same as GetKeyId and SetKeyId.
    ARC_RESULT GetPrimaryKey(std::wstring& key) override;
    ARC_RESULT SetPrimaryKey(const std::wstring& key) override;

protected:
    friend class CRVStore;
    explicit CRvArcTpmckCommonSymKeyDataSet(IRVTpmckCommonSymKeyDataSet* dataSet);
    IRVTpmckCommonSymKeyDataSet* GetXmlDataSet() const;
};

}  // namespace ZURARADir
