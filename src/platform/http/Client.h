// The game's HTTP client on libcurl's multi interface. Nothing here ever waits: the engine
// calls Poll() once a frame, which moves every request along and completes the finished ones.
#pragma once

#include "platform/http/ClientOptions.h"
#include "platform/http/FormEncoding.h"
#include "platform/http/Request.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace http {

class Transfer;

class Client {
public:
    explicit Client(ClientOptions options = {});
    // Requests still in flight end as failed ("cancelled").
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    std::shared_ptr<Request> Get(std::string url);
    // Fields are sent in the given order, form-encoded.
    std::shared_ptr<Request> PostForm(std::string url, FormFields fields);

    // Sends and receives what the sockets allow right now, then completes finished requests.
    void Poll();
    // Waits until every request in flight has completed (each ends by its own timeout at the
    // latest). Headless runs call it so an answer never depends on how fast frames run.
    void Settle();

    const ClientOptions& options() const { return options_; }
    size_t requestsInFlight() const { return transfers_.size(); }

private:
    std::shared_ptr<Request> Start(std::unique_ptr<Transfer> transfer);

    ClientOptions options_;
    void* multi_; // CURLM*, kept out of this header so the game never sees curl
    std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_; // by curl handle
};

} // namespace http
