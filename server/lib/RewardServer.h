// The HTTP server of server time and gift codes: the three endpoints the game calls, with the
// rate limit, size limits, timeouts and access log around them.
#pragma once

#include "GiftCodeStore.h"
#include "RateLimiter.h"
#include "ServerOptions.h"

#include <memory>
#include <optional>
#include <string>

namespace httplib {
class ContentReader;
struct Request;
struct Response;
} // namespace httplib

namespace server {

class HttpServer;

class RewardServer {
public:
    RewardServer(std::unique_ptr<GiftCodeStore> store, ServerOptions options);
    ~RewardServer();
    RewardServer(const RewardServer&) = delete;
    RewardServer& operator=(const RewardServer&) = delete;

    // Opens the listening socket and returns its port (the chosen one when the options ask for
    // port 0). Connections wait in the backlog until Run(). Throws std::runtime_error.
    int Bind();
    // Serves on the calling thread until Stop(); false when it could not start.
    bool Run();
    // Ends Run() from another thread. Only effective once isRunning().
    void Stop();
    bool isRunning() const;

private:
    void ServeTime(httplib::Response& response) const;
    void ServeCodeList(httplib::Response& response) const;
    std::optional<std::string> ReadBody(const httplib::ContentReader& reader,
                                        httplib::Response& response) const;
    void RedeemCode(const httplib::Request& request, const std::string& body,
                    httplib::Response& response);
    bool RefuseOverRate(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<GiftCodeStore> store_;
    ServerOptions options_;
    RateLimiter rateLimiter_;
    std::unique_ptr<HttpServer> http_;
};

} // namespace server
