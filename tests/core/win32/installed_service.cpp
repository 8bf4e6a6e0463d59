#include "tests/core/installed_service.h"

#include "tests/support/win32/registered_service.h"

namespace ZURARADir::test {

struct InstalledService::Server {
    explicit Server(platform::TransactionService& service) : registered(service) {}

    RegisteredService registered;
    const long referencesOfCom = registered.References();
};

InstalledService::InstalledService(platform::TransactionService& service)
    : server_(std::make_unique<Server>(service)) {}

InstalledService::~InstalledService() = default;

void InstalledService::WithholdInterface() {
    server_->registered.WithholdInterface();
}

long InstalledService::Clients() const {
    return server_->registered.References() - server_->referencesOfCom;
}

}  // namespace ZURARADir::test
