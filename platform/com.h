#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/status.h"

/// What the library asks of COM, which it never initialises itself. On Linux COM is always usable
/// and the transaction service is not registered.
namespace ZURARADir::platform {

/// Whether the calling thread can use COM.
bool IsComInitialized() noexcept;

/// A fresh GUID in its registry form: upper case, in braces. A failure leaves the text alone.
HResult NewGuid(std::wstring& text);

/// A connection to the suite's transaction service. The results are the service's own.
class TransactionService {
public:
    virtual ~TransactionService() = default;

    virtual HResult Begin(std::uint32_t mode, const std::vector<std::wstring>& taggedStrings,
                          std::uint64_t& cookie) = 0;
    virtual HResult Commit(std::uint64_t cookie) = 0;
    virtual HResult Abort(std::uint64_t cookie) = 0;
};

/// Reached through Seam<TransactionServer>.
class TransactionServer {
public:
    static TransactionServer& System();

    /// kClassNotRegistered where the service is not installed.
    virtual HResult Connect(std::unique_ptr<TransactionService>& service) = 0;

protected:
    ~TransactionServer() = default;
};

}  // namespace ZURARADir::platform
