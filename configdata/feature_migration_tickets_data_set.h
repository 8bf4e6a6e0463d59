#pragma once

#include "configdata/feature_data_set.h"
#include "core/keyed_children.h"

namespace ZURARADir {

/// What CRvArcFeatureMigrationTicketsDataSet forwards to; the contracts are written there.
class IRVFeatureMigrationTicketsDataSet {
public:
    virtual ~IRVFeatureMigrationTicketsDataSet() = default;
    virtual ARC_RESULT EnumTickets(std::vector<std::wstring>& uuids) const = 0;
    virtual ARC_RESULT AddTicket(const std::wstring& uuid, const std::uint8_t* ticket,
                                 std::uint32_t ticketLength, const std::wstring& machineSid,
                                 const std::wstring& machineName, const std::wstring& keyUuid,
                                 const std::uint8_t* key, std::uint32_t keyLength) = 0;
    virtual ARC_RESULT SetTicket(const std::wstring& uuid, const std::uint8_t* ticket,
                                 std::uint32_t ticketLength, const std::wstring& machineSid,
                                 const std::wstring& machineName, const std::wstring& keyUuid,
                                 const std::uint8_t* key, std::uint32_t keyLength) = 0;
    virtual ARC_RESULT GetTicket(const std::wstring& uuid, std::uint8_t*& ticket,
                                 std::uint32_t& ticketLength, std::wstring& machineSid,
                                 std::wstring& machineName, std::wstring& keyUuid,
                                 std::uint8_t*& key, std::uint32_t& keyLength) const = 0;
    virtual ARC_RESULT HasTicket(const std::wstring& uuid) const = 0;
    virtual ARC_RESULT RemoveTicket(const std::wstring& uuid) = 0;
};

/// Migration tickets under their UUIDs, each with its destination.
class CRVXmlFeatureMigrationTicketsDataSet final : public CRVXmlFeatureDataSet,
                                                   public IRVFeatureMigrationTicketsDataSet {
public:
    static constexpr std::wstring_view kName = L"MigrationTickets";

    explicit CRVXmlFeatureMigrationTicketsDataSet(const XmlNodeHolder& record = {})
        : CRVXmlFeatureDataSet(TYPE_RV_OBJECT_FEATURE_MIGRATION_TICKETS, kName, record) {}

    ARC_RESULT EnumTickets(std::vector<std::wstring>& uuids) const override;
    ARC_RESULT AddTicket(const std::wstring& uuid, const std::uint8_t* ticket,
                         std::uint32_t ticketLength, const std::wstring& machineSid,
                         const std::wstring& machineName, const std::wstring& keyUuid,
                         const std::uint8_t* key, std::uint32_t keyLength) override;
    ARC_RESULT SetTicket(const std::wstring& uuid, const std::uint8_t* ticket,
                         std::uint32_t ticketLength, const std::wstring& machineSid,
                         const std::wstring& machineName, const std::wstring& keyUuid,
                         const std::uint8_t* key, std::uint32_t keyLength) override;
    ARC_RESULT GetTicket(const std::wstring& uuid, std::uint8_t*& ticket,
                         std::uint32_t& ticketLength, std::wstring& machineSid,
                         std::wstring& machineName, std::wstring& keyUuid, std::uint8_t*& key,
                         std::uint32_t& keyLength) const override;
    ARC_RESULT HasTicket(const std::wstring& uuid) const override;
    ARC_RESULT RemoveTicket(const std::wstring& uuid) override;

private:
    KeyedChildren<TicketType> Tickets() const { return {Root().TicketMember(), TicketType::kUUID}; }
};

}  // namespace ZURARADir
