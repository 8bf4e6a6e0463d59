#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qorrvarc/data_set.h"

namespace ZURARADir {

class IRVFeatureDataSet;
class IRVFeatureEmRecUserDataSet;
class IRVFeatureEmTokenPubKeyDataSet;
class IRVFeatureMigrationTicketsDataSet;
class IRVFeaturePRTRPublicKeyDataSet;
class IRVFeatureTokenMigTicketDataSet;
class IRVFeatureUPREnvDataSet;

/// The base of the six recovery and migration features. A feature store has at most one record of
/// each.
class QORRVARC_API CRvArcFeatureDataSet : public CRvArcExportBase {
protected:
    /// Neither gives the wrapper a data set: that is left to the derived class.
    CRvArcFeatureDataSet();
    explicit CRvArcFeatureDataSet(IRVFeatureDataSet* dataSet);
    IRVFeatureDataSet* GetXmlDataSet() const;
};

/// The feature "UPREnv": the environment in which a user's password is recovered.
class QORRVARC_API CRvArcFeatureUPREnvDataSet : public CRvArcFeatureDataSet {
public:
    CRvArcFeatureUPREnvDataSet();

    /// The environment itself.
    ARC_RESULT SetUPREnvData(const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetUPREnvData(std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasUPREnvData() const;
    ARC_RESULT RemoveUPREnvData();

    /// The hash of the PRTR public key.
    ARC_RESULT SetHashPRTRPublicKey(const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetHashPRTRPublicKey(std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasHashPRTRPublicKey() const;
    ARC_RESULT RemoveHashPRTRPublicKey();

    /// The identifier, the one field whose changes leave no time stamp.
    ARC_RESULT SetIdentifier(const std::wstring& identifier);
    ARC_RESULT GetIdentifier(std::wstring& identifier) const;
    ARC_RESULT HasIdentifier() const;
    ARC_RESULT RemoveIdentifier();

    /// The key migration secret, as the caller has encrypted it. A plain-text size of 0 leaves the
    /// one that is stored.
    ARC_RESULT SetKeyMigrationSecret(const std::uint8_t* data, std::uint32_t length,
                                     std::uint32_t encSchema, std::uint32_t plainTextSize);
    ARC_RESULT GetKeyMigrationSecret(std::uint8_t*& data, std::uint32_t& length,
                                     std::uint32_t& encSchema, std::uint32_t& plainTextSize) const;
    ARC_RESULT HasKeyMigrationSecret() const;
    ARC_RESULT RemoveKeyMigrationSecret();

    /// The one-time-password recovery data, as the caller has encrypted it. A plain-text size of 0
    /// leaves the one that is stored.
    ARC_RESULT SetOTPRecoveryData(const std::uint8_t* data, std::uint32_t length,
                                  std::uint32_t encSchema, std::uint32_t plainTextSize);
    ARC_RESULT GetOTPRecoveryData(std::uint8_t*& data, std::uint32_t& length,
                                  std::uint32_t& encSchema, std::uint32_t& plainTextSize) const;
    ARC_RESULT HasOTPRecoveryData() const;
    ARC_RESULT RemoveOTPRecoveryData();

    /// The key recovery data, with a status of the caller's choosing.
    ARC_RESULT SetKeyRecoveryData(const std::uint8_t* data, std::uint32_t length,
                                  std::uint32_t status);
    ARC_RESULT GetKeyRecoveryData(std::uint8_t*& data, std::uint32_t& length,
                                  std::uint32_t& status) const;
    ARC_RESULT HasKeyRecoveryData() const;
    ARC_RESULT RemoveKeyRecoveryData();

protected:
    friend class CRVStore;
    explicit CRvArcFeatureUPREnvDataSet(IRVFeatureUPREnvDataSet* dataSet);
    IRVFeatureUPREnvDataSet* GetXmlDataSet() const;
};

/// The feature "EmRecUser": what one user's emergency recovery needs.
class QORRVARC_API CRvArcFeatureEmRecUserDataSet : public CRvArcFeatureDataSet {
public:
    CRvArcFeatureEmRecUserDataSet();

    /// The one-time-password recovery data, as the caller has encrypted it. A plain-text size of 0
    /// leaves the one that is stored.
    ARC_RESULT SetOTPRecoveryData(const std::uint8_t* data, std::uint32_t length,
                                  std::uint32_t encSchema, std::uint32_t plainTextSize);
    ARC_RESULT GetOTPRecoveryData(std::uint8_t*& data, std::uint32_t& length,
                                  std::uint32_t& encSchema, std::uint32_t& plainTextSize) const;
    ARC_RESULT HasOTPRecoveryData() const;
    ARC_RESULT RemoveOTPRecoveryData();

    /// The key recovery data, with a status of the caller's choosing.
    ARC_RESULT SetKeyRecoveryData(const std::uint8_t* data, std::uint32_t length,
                                  std::uint32_t status);
    ARC_RESULT GetKeyRecoveryData(std::uint8_t*& data, std::uint32_t& length,
                                  std::uint32_t& status) const;
    ARC_RESULT HasKeyRecoveryData() const;
    ARC_RESULT RemoveKeyRecoveryData();

    /// The key migration secret, as the caller has encrypted it. A plain-text size of 0 leaves the
    /// one that is stored.
    ARC_RESULT SetKeyMigrationSecret(const std::uint8_t* data, std::uint32_t length,
                                     std::uint32_t encSchema, std::uint32_t plainTextSize);
    ARC_RESULT GetKeyMigrationSecret(std::uint8_t*& data, std::uint32_t& length,
                                     std::uint32_t& encSchema, std::uint32_t& plainTextSize) const;
    ARC_RESULT HasKeyMigrationSecret() const;
    ARC_RESULT RemoveKeyMigrationSecret();

    /// The hash of the emergency token's public key.
    ARC_RESULT SetHashEmTokenPubKey(const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetHashEmTokenPubKey(std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasHashEmTokenPubKey() const;
    ARC_RESULT RemoveHashEmTokenPubKey();

protected:
    friend class CRVStore;
    explicit CRvArcFeatureEmRecUserDataSet(IRVFeatureEmRecUserDataSet* dataSet);
    IRVFeatureEmRecUserDataSet* GetXmlDataSet() const;
};

/// The feature "PRTRPubKey": the PRTR public key.
class QORRVARC_API CRvArcFeaturePRTRPublicKeyDataSet : public CRvArcFeatureDataSet {
public:
    CRvArcFeaturePRTRPublicKeyDataSet();

    /// The key. The getter gives ARC_E_ELEMENT_MISSING for a stored key without its modulus.
    ARC_RESULT SetPRTRPublicKey(const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetPRTRPublicKey(std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasPRTRPublicKey() const;
    ARC_RESULT RemovePRTRPublicKey();

protected:
    friend class CRVStore;
    explicit CRvArcFeaturePRTRPublicKeyDataSet(IRVFeaturePRTRPublicKeyDataSet* dataSet);
    IRVFeaturePRTRPublicKeyDataSet* GetXmlDataSet() const;
};

/// The feature "EmTokenPubKey": the emergency token's public key.
class QORRVARC_API CRvArcFeatureEmTokenPubKeyDataSet : public CRvArcFeatureDataSet {
public:
    CRvArcFeatureEmTokenPubKeyDataSet();

    /// The key. The getter gives ARC_E_UNEXPECTED for a stored key without its modulus.
    ARC_RESULT SetEmTokenPubKey(const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetEmTokenPubKey(std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasEmTokenPubKey() const;
    ARC_RESULT RemoveEmTokenPubKey();

protected:
    friend class CRVStore;
    explicit CRvArcFeatureEmTokenPubKeyDataSet(IRVFeatureEmTokenPubKeyDataSet* dataSet);
    IRVFeatureEmTokenPubKeyDataSet* GetXmlDataSet() const;
};

/// The feature "TokenMigTicket": the token migration ticket.
class QORRVARC_API CRvArcFeatureTokenMigTicketDataSet : public CRvArcFeatureDataSet {
public:
    CRvArcFeatureTokenMigTicketDataSet();

    /// The ticket.
    ARC_RESULT SetTokenMigTicket(const std::uint8_t* data, std::uint32_t length);
    ARC_RESULT GetTokenMigTicket(std::uint8_t*& data, std::uint32_t& length) const;
    ARC_RESULT HasTokenMigTicket() const;
    ARC_RESULT RemoveTokenMigTicket();

protected:
    friend class CRVStore;
    explicit CRvArcFeatureTokenMigTicketDataSet(IRVFeatureTokenMigTicketDataSet* dataSet);
    IRVFeatureTokenMigTicketDataSet* GetXmlDataSet() const;
};

/// The feature "MigrationTickets": opaque tickets, each under a UUID and with its destination.
class QORRVARC_API CRvArcFeatureMigrationTicketsDataSet : public CRvArcFeatureDataSet {
public:
    CRvArcFeatureMigrationTicketsDataSet();

    /// The UUIDs of the tickets, in the order in which they were written.
    ARC_RESULT EnumTickets(std::vector<std::wstring>& uuids) const;

    /// Writes a ticket with the machine that it is meant for, whose name may be empty, and that
    /// machine's public key. Add gives ARC_E_ALREADY_EXISTS for a UUID that is present; Set
    /// replaces every ticket that has it.
    ARC_RESULT AddTicket(const std::wstring& uuid, const std::uint8_t* ticket,
                         std::uint32_t ticketLength, const std::wstring& machineSid,
                         const std::wstring& machineName, const std::wstring& keyUuid,
                         const std::uint8_t* key, std::uint32_t keyLength);
    ARC_RESULT SetTicket(const std::wstring& uuid, const std::uint8_t* ticket,
                         std::uint32_t ticketLength, const std::wstring& machineSid,
                         const std::wstring& machineName, const std::wstring& keyUuid,
                         const std::uint8_t* key, std::uint32_t keyLength);

    /// ARC_E_ELEMENT_MISSING for a stored ticket that lacks a part. An empty UUID leaves the
    /// outputs as they were.
    ARC_RESULT GetTicket(const std::wstring& uuid, std::uint8_t*& ticket,
                         std::uint32_t& ticketLength, std::wstring& machineSid,
                         std::wstring& machineName, std::wstring& keyUuid, std::uint8_t*& key,
                         std::uint32_t& keyLength) const;

    /// The ticket with that UUID.
    ARC_RESULT HasTicket(const std::wstring& uuid) const;
    ARC_RESULT RemoveTicket(const std::wstring& uuid);

protected:
    friend class CRVStore;
    explicit CRvArcFeatureMigrationTicketsDataSet(IRVFeatureMigrationTicketsDataSet* dataSet);
    IRVFeatureMigrationTicketsDataSet* GetXmlDataSet() const;
};

}  // namespace ZURARADir
