/*
 * Offers the service through the platform's seam for the transaction server. Each successful
 * Connect gives the client a Connection of its own, which forwards to the one service and counts
 * itself in clients from its construction to its destruction, so that Clients() shows what is
 * still held.
 */
#include "tests/core/installed_service.h"

#include "platform/seam.h"

namespace ZURARADir::test {
namespace {

using platform::HResult;
using platform::TransactionService;

class Connection final : public TransactionService {
public:
    Connection(TransactionService& service, long& clients) : service_(service), clients_(clients) {
        ++clients_;
    }
    ~Connection() override { --clients_; }

    HResult Begin(std::uint32_t mode, const std::vector<std::wstring>& taggedStrings,
                  std::uint64_t& cookie) override {
        return service_.Begin(mode, taggedStrings, cookie);
    }
    HResult Commit(std::uint64_t cookie) override { return service_.Commit(cookie); }
    HResult Abort(std::uint64_t cookie) override { return service_.Abort(cookie); }

private:
    TransactionService& service_;
    long& clients_;
};

}  // namespace

struct InstalledService::Server final : platform::TransactionServer {
    explicit Server(TransactionService& standIn) : service(standIn) {}

    HResult Connect(std::unique_ptr<TransactionService>& connection) override {
        // Looked at on each Connect, so withholding the interface leaves earlier connections
        // working.
        if (!offersInterface) {
            return platform::kFail;
        }
        connection = std::make_unique<Connection>(service, clients);
        return platform::kOk;
    }

    TransactionService& service;
    bool offersInterface = true;
    long clients = 0;
    // Last, so that the fields are ready before Connect can be called.
    platform::Seam<platform::TransactionServer> seam{*this};
};

InstalledService::InstalledService(TransactionService& service)
    : server_(std::make_unique<Server>(service)) {}

// Defined here, where Server is complete, as the unique_ptr needs that to delete it.
InstalledService::~InstalledService() = default;

void InstalledService::WithholdInterface() {
    server_->offersInterface = false;
}

long InstalledService::Clients() const {
    return server_->clients;
}

}  // namespace ZURARADir::test
