// Starting and stopping the in-process server.
#include "EmbeddedServer.h"

#include "RewardServer.h"
#include "SqliteGiftCodeStore.h"

namespace server {

EmbeddedServer::EmbeddedServer(const std::filesystem::path& databasePath, ServerOptions options)
    : host_(options.host), server_(std::make_unique<RewardServer>(
                               std::make_unique<SqliteGiftCodeStore>(databasePath), options)) {
    // Bound before the thread starts, so the port is known and early requests wait in the
    // backlog rather than being refused.
    port_ = server_->Bind();
    thread_ = std::thread([this] {
        server_->Run();
        finished_ = true;
    });
}

EmbeddedServer::~EmbeddedServer() {
    // A stop issued before the listen loop has begun would be lost, so wait for it to begin
    // (or to have failed). This is a matter of microseconds after construction.
    while (!server_->isRunning() && !finished_)
        std::this_thread::yield();
    server_->Stop();
    thread_.join();
}

std::string EmbeddedServer::baseUrl() const {
    bool ipv6 = host_.find(':') != std::string::npos;
    std::string host = ipv6 ? "[" + host_ + "]" : host_;
    return "http://" + host + ":" + std::to_string(port_);
}

} // namespace server
