#include "configdata/feature_token_mig_ticket_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlFeatureTokenMigTicketDataSet::SetTokenMigTicket(const std::uint8_t* data,
                                                                 std::uint32_t length) {
    return Stamped(SetBinary(Root().TokenMigrationTicketMember(), data, length));
}

ARC_RESULT CRVXmlFeatureTokenMigTicketDataSet::GetTokenMigTicket(std::uint8_t*& data,
                                                                 std::uint32_t& length) const {
    return GetBinary(Root().TokenMigrationTicketMember(), data, length);
}

ARC_RESULT CRVXmlFeatureTokenMigTicketDataSet::HasTokenMigTicket() const {
    return HasField(Root().TokenMigrationTicketMember());
}

ARC_RESULT CRVXmlFeatureTokenMigTicketDataSet::RemoveTokenMigTicket() {
    return Stamped(RemoveField(Root().TokenMigrationTicketMember()));
}

}  // namespace ZURARADir
