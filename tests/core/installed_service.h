#pragma once

#include <memory>

#include "platform/com.h"

namespace ZURARADir::test {

/// While it lives, the library finds this transaction service: on Windows through COM, elsewhere
/// behind the seam. Its clients must be gone before it is.
class InstalledService {
public:
    explicit InstalledService(platform::TransactionService& service);
    ~InstalledService();

    /// From now on it can be found but not connected to.
    void WithholdInterface();

    /// How many connections have not been released.
    long Clients() const;

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

}  // namespace ZURARADir::test
