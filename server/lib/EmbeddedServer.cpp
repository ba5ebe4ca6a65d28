// Starting and stopping the in-process server.
#include "EmbeddedServer.h"

#include "RewardServer.h"
#include "SqliteGiftCodeStore.h"

namespace server {

// Puts an SQLite store behind a RewardServer and starts it during construction, so the port is
// known before anyone can ask for the base URL.
EmbeddedServer::EmbeddedServer(const std::filesystem::path& databasePath, ServerOptions options,
                               TimeSource now)
    : host_(options.host),
      server_(std::make_unique<RewardServer>(std::make_unique<SqliteGiftCodeStore>(databasePath),
                                             options, std::move(now))) {
    port_ = server_->Start();
}

// Defined here because destroying the unique_ptr needs the complete RewardServer, which the header
// only declares.
EmbeddedServer::~EmbeddedServer() = default;

std::string EmbeddedServer::baseUrl() const {
    bool ipv6 = host_.find(':') != std::string::npos;
    std::string host = ipv6 ? "[" + host_ + "]" : host_;
    return "http://" + host + ":" + std::to_string(port_);
}

} // namespace server
