#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qorrvarc/data_set.h"

namespace ZURARADir {

class IRVLinkageListDataSet;
class IRVMigDestInfoDataSet;
class IRVPwdResetCodeDataSet;
class IRVPwdResetUserDataDataSet;
class IRVTokenDataSet;
class IRVTokenPubKeyDataSet;

/// A token's public key and label: the record of the token public-key archives.
class QORRVARC_API CRvArcTokenPubKeyDataSet : public CRvArcExportBase {
public:
    CRvArcTokenPubKeyDataSet();

    /// The token's public key.
    ARC_RESULT SetTokenPubKey(const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetTokenPubKey(std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasTokenPubKey() const;
    ARC_RESULT RemoveTokenPubKey();

    /// The token's label, which cannot be empty and cannot be removed.
    ARC_RESULT SetTokenLabel(const std::wstring& label);
    ARC_RESULT GetTokenLabel(std::wstring& label) const;

protected:
    friend class CRVStore;
    explicit CRvArcTokenPubKeyDataSet(IRVTokenPubKeyDataSet* dataSet);
    IRVTokenPubKeyDataSet* GetXmlDataSet() const;
};

/// A token with its encrypted key: the record of the token archives.
class QORRVARC_API CRvArcTokenDataSet : public CRvArcExportBase {
public:
    CRvArcTokenDataSet();

    /// The token's key as the caller has encrypted it, and the number of the scheme. The getter
    /// gives the scheme of a damaged key too.
    ARC_RESULT SetTokenEncKey(const std::uint8_t* data, std::uint32_t length,
                              std::uint32_t encSchema);
    ARC_RESULT GetTokenEncKey(std::uint8_t*& data, std::uint32_t& length,
                              std::uint32_t& encSchema) const;
    ARC_RESULT HasTokenEncKey() const;
    ARC_RESULT RemoveTokenEncKey();

    /// The token's public key.
    ARC_RESULT SetTokenPubKey(const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetTokenPubKey(std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasTokenPubKey() const;
    ARC_RESULT RemoveTokenPubKey();

    /// The token's label, which cannot be empty and cannot be removed.
    ARC_RESULT SetTokenLabel(const std::wstring& label);
    ARC_RESULT GetTokenLabel(std::wstring& label) const;

protected:
    friend class CRVStore;
    explicit CRvArcTokenDataSet(IRVTokenDataSet* dataSet);
    IRVTokenDataSet* GetXmlDataSet() const;
    IRVTokenPubKeyDataSet* GetXmlDataSetPubKey() const;
};

/// A resource linkage list: URIs, each under a key. A list without entries is no record to a store.
class QORRVARC_API CRvArcLinkageListDataSet : public CRvArcExportBase {
public:
    CRvArcLinkageListDataSet();

    /// Writes any text but the empty one as the last entry. Add gives ARC_E_ALREADY_EXISTS for a
    /// key that is present; Set replaces every entry that has it.
    ARC_RESULT AddURI(const std::wstring& key, const std::wstring& uri);
    ARC_RESULT SetURI(const std::wstring& key, const std::wstring& uri);

    /// The entry with that key.
    ARC_RESULT GetURI(const std::wstring& key, std::wstring& uri) const;
    ARC_RESULT RemoveURI(const std::wstring& key);
    ARC_RESULT HasURI(const std::wstring& key) const;

    /// The keys, in the order of the entries.
    ARC_RESULT EnumLinkageKeys(std::vector<std::wstring>& keys) const;

protected:
    friend class CRVStore;
    explicit CRvArcLinkageListDataSet(IRVLinkageListDataSet* dataSet);

private:
    IRVLinkageListDataSet* GetXmlDataSet() const;
};

/// The public key of the machine that accounts are to be migrated to.
class QORRVARC_API CRvArcMigDestInfoDataSet : public CRvArcExportBase {
public:
    CRvArcMigDestInfoDataSet();

    /// The key, and the UUID that names it.
    ARC_RESULT SetDestPublicKey(const std::uint8_t* data, std::uint32_t length,
                                const std::wstring& uuid);
    ARC_RESULT GetDestPublicKey(std::uint8_t*& data, std::uint32_t& length,
                                std::wstring& uuid) const;
    ARC_RESULT HasDestPublicKey() const;
    ARC_RESULT RemoveDestPublicKey();

protected:
    friend class CRVStore;
    explicit CRvArcMigDestInfoDataSet(IRVMigDestInfoDataSet* dataSet);

private:
    IRVMigDestInfoDataSet* GetXmlDataSet() const;
};

/// The record of a password-reset code archive.
class QORRVARC_API CRvArcPwdResetCodeDataSet : public CRvArcExportBase {
public:
    CRvArcPwdResetCodeDataSet();

    /// The code.
    ARC_RESULT SetData(const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetData(std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasData() const;
    ARC_RESULT RemoveData();

protected:
    friend class CRVStore;
    explicit CRvArcPwdResetCodeDataSet(IRVPwdResetCodeDataSet* dataSet);

private:
    IRVPwdResetCodeDataSet* GetXmlDataSet() const;
};

/// The record of a password-reset user-data archive.
class QORRVARC_API CRvArcPwdResetUserDataDataSet : public CRvArcExportBase {
public:
    CRvArcPwdResetUserDataDataSet();

    /// The environment key. The getter takes one that is stored without its digest for absent.
    ARC_RESULT SetData(const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetData(std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasData() const;
    ARC_RESULT RemoveData();

    /// The key's identifier.
    ARC_RESULT SetIdentifier(const std::wstring& identifier);
    ARC_RESULT GetIdentifier(std::wstring& identifier) const;
    ARC_RESULT HasIdentifier() const;
    ARC_RESULT RemoveIdentifier();

protected:
    friend class CRVStore;
    explicit CRvArcPwdResetUserDataDataSet(IRVPwdResetUserDataDataSet* dataSet);

private:
    IRVPwdResetUserDataDataSet* GetXmlDataSet() const;
};

}  // namespace ZURARADir
