#include "configdata/feature_migration_tickets_data_set.h"

#include "core/fields.h"

namespace ZURARADir {
namespace {

/// Raises ARC_E_INVALID_ARG, which takes precedence over a UUID in use and a digest that fails.
void RequireTicket(const std::wstring& uuid, const std::uint8_t* ticket, std::uint32_t ticketLength,
                   const std::wstring& machineSid, const std::wstring& machineName,
                   const std::wstring& keyUuid, const std::uint8_t* key, std::uint32_t keyLength) {
    RequireNonEmpty(uuid, keyUuid, machineSid);
    RequireStorable(uuid, keyUuid, machineSid, machineName);
    RequireBlob(ticket, ticketLength);
    RequireBlob(key, keyLength);
}

/// A whole ticket that is not yet in the list.
TicketType NewTicket(const KeyedChildren<TicketType>& tickets, const std::wstring& uuid,
                     const std::uint8_t* ticket, std::uint32_t ticketLength,
                     const std::wstring& machineSid, const std::wstring& machineName,
                     const std::wstring& keyUuid, const std::uint8_t* key,
                     std::uint32_t keyLength) {
    TicketType element = tickets.New(uuid);
    StoreBinaryData({ticket, ticketLength}, element);

    const MigDestInfoMachineSIDType machine = element.AppendDestinationInfo().AppendMachineSID();
    machine.SetId(machineSid);
    machine.AppendName().SetValue(machineName);
    const DestPublicKeyType destinationKey = machine.AppendDestPublicKey();
    destinationKey.SetUUID(keyUuid);
    StoreBinaryData({key, keyLength}, destinationKey);
    return element;
}

}  // namespace

ARC_RESULT CRVXmlFeatureMigrationTicketsDataSet::EnumTickets(
    std::vector<std::wstring>& uuids) const {
    return EnumEntries(Tickets(), uuids);
}

ARC_RESULT CRVXmlFeatureMigrationTicketsDataSet::AddTicket(
    const std::wstring& uuid, const std::uint8_t* ticket, std::uint32_t ticketLength,
    const std::wstring& machineSid, const std::wstring& machineName, const std::wstring& keyUuid,
    const std::uint8_t* key, std::uint32_t keyLength) {
    return Stamped(Guarded([&] {
        RequireTicket(uuid, ticket, ticketLength, machineSid, machineName, keyUuid, key, keyLength);
        Require(!Tickets().Has(uuid), ARC_E_ALREADY_EXISTS);
        Tickets().Append(NewTicket(Tickets(), uuid, ticket, ticketLength, machineSid, machineName,
                                   keyUuid, key, keyLength));
    }));
}

ARC_RESULT CRVXmlFeatureMigrationTicketsDataSet::SetTicket(
    const std::wstring& uuid, const std::uint8_t* ticket, std::uint32_t ticketLength,
    const std::wstring& machineSid, const std::wstring& machineName, const std::wstring& keyUuid,
    const std::uint8_t* key, std::uint32_t keyLength) {
    return Stamped(Guarded([&] {
        RequireTicket(uuid, ticket, ticketLength, machineSid, machineName, keyUuid, key, keyLength);
        const TicketType added = NewTicket(Tickets(), uuid, ticket, ticketLength, machineSid,
                                           machineName, keyUuid, key, keyLength);
        if (Tickets().Has(uuid)) {
            Tickets().RemoveAll(uuid);
            // A replacement is a removal and then an addition, each stamped: properties that the
            // removal adds stand before the new ticket.
            Check(UpdateModificationTime());
        }
        Tickets().Append(added);
    }));
}

ARC_RESULT CRVXmlFeatureMigrationTicketsDataSet::GetTicket(
    const std::wstring& uuid, std::uint8_t*& ticket, std::uint32_t& ticketLength,
    std::wstring& machineSid, std::wstring& machineName, std::wstring& keyUuid, std::uint8_t*& key,
    std::uint32_t& keyLength) const {
    constexpr ARC_RESULT kMissing = ARC_E_ELEMENT_MISSING;
    if (uuid.empty()) {
        return ARC_E_INVALID_ARG;
    }
    const BlobOutput keyOutput(key, keyLength);
    ticket = nullptr;
    ticketLength = 0;
    machineSid = machineName = keyUuid = std::wstring();
    return Guarded([&] {
        const TicketType stored = RequireEntry(Tickets(), uuid);
        const Bytes ticketBytes = ReadVerified(stored, kMissing);
        const auto machine =
            Required(Required(stored.GetDestinationInfo(), kMissing).GetMachineSID(), kMissing);
        std::wstring storedSid = Required(machine.IdMember(), kMissing);
        std::wstring storedName = Required(machine.GetName(), kMissing).GetValue();
        const DestPublicKeyType storedKey = Required(machine.GetDestPublicKey(), kMissing);
        std::wstring storedKeyUuid = Required(storedKey.UUIDMember(), kMissing);
        const Bytes keyBytes = ReadVerified(storedKey, kMissing);

        // The second buffer may fail to be made, and then the first must not have gone out.
        auto ticketBuffer = ticketBytes.empty() ? nullptr : NewBuffer(ticketBytes);
        keyOutput.Give(keyBytes);
        ticket = ticketBuffer.release();
        ticketLength = LengthOf(ticketBytes.size());
        machineSid = std::move(storedSid);
        machineName = std::move(storedName);
        keyUuid = std::move(storedKeyUuid);
    });
}

ARC_RESULT CRVXmlFeatureMigrationTicketsDataSet::HasTicket(const std::wstring& uuid) const {
    return HasEntry(Tickets(), uuid);
}

ARC_RESULT CRVXmlFeatureMigrationTicketsDataSet::RemoveTicket(const std::wstring& uuid) {
    return Stamped(RemoveEntry(Tickets(), uuid));
}

}  // namespace ZURARADir
