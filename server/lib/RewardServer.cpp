// Routes, limits and logging of the server.
#include "RewardServer.h"

#include "AccessLog.h"
#include "Endpoints.h"
#include "FormBody.h"
#include "GiftCodeList.h"
#include "GiftCodeRules.h"
#include "HttpServer.h"
#include "ServerTime.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace server {

namespace {

constexpr const char* kTextType = "text/plain; charset=utf-8";

// httplib matches routes as regular expressions; the dots of ".php" must match only dots.
std::string ExactPattern(std::string_view path) {
    std::string pattern;
    for (char c : path) {
        if (c == '.') pattern += '\\';
        pattern += c;
    }
    return pattern;
}

void Answer(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text, kTextType);
}

bool IsFormBody(const httplib::Request& request) {
    return request.get_header_value("Content-Type")
        .starts_with("application/x-www-form-urlencoded");
}

} // namespace

RewardServer::RewardServer(std::unique_ptr<GiftCodeStore> store, ServerOptions options)
    : store_(std::move(store)), options_(std::move(options)),
      rateLimiter_(options_.rateLimitPerSecond, options_.rateLimitBurst),
      http_(std::make_unique<HttpServer>()) {
    size_t threads = std::max<size_t>(1, options_.threadCount);
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_->set_payload_max_length(options_.maxBodyBytes);
    http_->set_read_timeout(options_.readTimeoutSeconds);
    http_->set_write_timeout(options_.writeTimeoutSeconds);
    http_->set_keep_alive_max_count(options_.keepAliveMaxRequests);
    http_->set_tcp_nodelay(true); // headers and body go out in separate writes

    http_->set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            return RefuseOverRate(request, response) ? httplib::Server::HandlerResponse::Handled
                                                     : httplib::Server::HandlerResponse::Unhandled;
        });
    http_->Get(
        ExactPattern(kServerTimePath),
        [this](const httplib::Request&, httplib::Response& response) { ServeTime(response); });
    http_->Get(
        ExactPattern(kGiftCodeListPath),
        [this](const httplib::Request&, httplib::Response& response) { ServeCodeList(response); });
    // Reading the body ourselves keeps one limit for every kind of body: httplib's own reading
    // caps forms lower and does not cap bodies sent without a length at all.
    http_->Post(ExactPattern(kUseGiftCodePath),
                [this](const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& reader) {
                    if (auto body = ReadBody(reader, response))
                        RedeemCode(request, *body, response);
                });
    // A failing database must not take the server down, nor tell the client why.
    http_->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "kestrion-server: %s\n", e.what());
            } catch (...) {
                std::fprintf(stderr, "kestrion-server: unknown failure\n");
            }
            Answer(response, 500, "server error\n");
        });
    if (options_.accessLog) {
        http_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
            std::string line =
                FormatAccessLogLine(request.remote_addr, request.method, request.path,
                                    response.status, response.body.size()) +
                "\n";
            std::fputs(line.c_str(), stderr); // one call, so lines of parallel requests stay whole
        });
    }
}

RewardServer::~RewardServer() = default;

int RewardServer::Bind() {
    int port = options_.port;
    if (port == 0) {
        port = http_->bind_to_any_port(options_.host);
    } else if (!http_->bind_to_port(options_.host, port)) {
        port = -1;
    }
    if (port <= 0 || !http_->WidenBacklog()) {
        throw std::runtime_error("cannot listen on " + options_.host + " port " +
                                 std::to_string(options_.port));
    }
    return port;
}

bool RewardServer::Run() {
    return http_->listen_after_bind();
}

void RewardServer::Stop() {
    http_->stop();
}

bool RewardServer::isRunning() const {
    return http_->is_running();
}

void RewardServer::ServeTime(httplib::Response& response) const {
    Answer(response, 200, FormatServerTime(std::chrono::system_clock::now()));
}

void RewardServer::ServeCodeList(httplib::Response& response) const {
    Answer(response, 200, FormatGiftCodeList(store_->List(kGiftCodeListMaxRecords)));
}

std::optional<std::string> RewardServer::ReadBody(const httplib::ContentReader& reader,
                                                  httplib::Response& response) const {
    std::string body;
    bool tooLarge = false;
    bool complete = reader([&](const char* data, size_t length) {
        tooLarge = body.size() + length > options_.maxBodyBytes;
        if (!tooLarge) body.append(data, length);
        return !tooLarge;
    });
    // httplib sets 413 itself when the announced length is over the limit.
    if (tooLarge || response.status == 413) {
        response.set_header("Connection", "close"); // the rest of the body is still on the way
        Answer(response, 413, "body too large\n");
        return std::nullopt;
    }
    if (!complete) {
        Answer(response, 400, "incomplete body\n");
        return std::nullopt;
    }
    return body;
}

void RewardServer::RedeemCode(const httplib::Request& request, const std::string& body,
                              httplib::Response& response) {
    auto form = IsFormBody(request) ? ParseFormBody(body) : std::nullopt;
    auto field = [&](std::string_view name) {
        auto it = form->find(name);
        return it == form->end() ? std::string_view() : std::string_view(it->second);
    };
    std::optional<int32_t> value;
    std::string_view name;
    if (form && field(kIsUseField) == "1") {
        name = field(kNameField);
        value = ParseGiftCodeValue(field(kValueField));
    }
    if (!value || !IsValidGiftCodeName(name)) return Answer(response, 400, "malformed form\n");

    switch (store_->Redeem(name, *value)) {
    case RedeemOutcome::Redeemed:
        return Answer(response, 200, "redeemed\n");
    case RedeemOutcome::AlreadyUsed:
        return Answer(response, 409, "already used\n");
    case RedeemOutcome::Unknown:
        return Answer(response, 404, "unknown code\n");
    }
}

bool RewardServer::RefuseOverRate(const httplib::Request& request, httplib::Response& response) {
    auto retryAfter = rateLimiter_.CheckRequest(request.remote_addr, RateLimiter::Clock::now());
    if (!retryAfter) return false;
    response.set_header("Retry-After", std::to_string(retryAfter->count()));
    Answer(response, 429, "too many requests\n");
    return true;
}

} // namespace server
