#pragma once

#include "configdata/feature_data_set.h"

namespace ZURARADir {

/// What CRvArcFeatureTokenMigTicketDataSet forwards to; the contracts are written there.
class IRVFeatureTokenMigTicketDataSet {
public:
    virtual ~IRVFeatureTokenMigTicketDataSet() = default;
    virtual ARC_RESULT SetTokenMigTicket(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual ARC_RESULT GetTokenMigTicket(std::uint8_t*& data, std::uint32_t& length) const = 0;
    virtual ARC_RESULT HasTokenMigTicket() const = 0;
    virtual ARC_RESULT RemoveTokenMigTicket() = 0;
};

/// The token migration ticket.
class CRVXmlFeatureTokenMigTicketDataSet final : public CRVXmlFeatureDataSet,
                                                 public IRVFeatureTokenMigTicketDataSet {
public:
    static constexpr std::wstring_view kName = L"TokenMigTicket";

    explicit CRVXmlFeatureTokenMigTicketDataSet(const XmlNodeHolder& record = {})
        : CRVXmlFeatureDataSet(TYPE_RV_OBJECT_FEATURE_TOKEN_MIGTICKET, kName, record) {}

    ARC_RESULT SetTokenMigTicket(const std::uint8_t* data, std::uint32_t length) override;
    ARC_RESULT GetTokenMigTicket(std::uint8_t*& data, std::uint32_t& length) const override;
    ARC_RESULT HasTokenMigTicket() const override;
    ARC_RESULT RemoveTokenMigTicket() override;
};

}  // namespace ZURARADir
