#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com.h"

namespace ZURARADir {

/// The client of the suite's transaction service. It never raises: its results are HRESULTs, the
/// service's own among them.
class CRvMgmtSrvTransaction {
public:
    /// The flag of a transaction for the machine rather than for the calling user.
    static constexpr std::uint32_t kMachineScope = 0x1;

    /// The flag that ARC_ACCESS_TRANSACTION_OPTION asks for.
    static constexpr std::uint32_t kOption = 0x8;

    CRvMgmtSrvTransaction() = default;

    /// A client of this connection, which never makes one of its own.
    explicit CRvMgmtSrvTransaction(std::unique_ptr<platform::TransactionService> service)
        : service_(std::move(service)), mayCreate_(false) {}

    /// Aborts a transaction that is still active.
    ~CRvMgmtSrvTransaction() { AbortTransaction(); }

    /// kClassNotRegistered where the service is not installed.
    platform::HResult Connect();

    /// The number is sent only with a name, which may be null.
    platform::HResult BeginTransaction(std::uint32_t flags, const wchar_t* name,
                                       std::uint32_t number);

    /// The transaction stays active when the service refuses.
    platform::HResult CommitTransaction();
    platform::HResult AbortTransaction();

private:
    using Ending = platform::HResult (platform::TransactionService::*)(std::uint64_t cookie);

    platform::HResult CreateServiceObject();
    platform::HResult EndTransaction(Ending ending);

    std::unique_ptr<platform::TransactionService> service_;
    std::uint64_t cookie_ = 0;
    bool active_ = false;
    bool mayCreate_ = true;
};

}  // namespace ZURARADir
