// Routes, limits and logging of the server, on libmicrohttpd: a pool of threads, each waiting
// on many connections with epoll, so idle or slow clients cost memory but no thread.
#include "RewardServer.h"

#include "AccessLog.h"
#include "ConnectionDeadlines.h"
#include "Endpoints.h"
#include "FormBody.h"
#include "GiftCodeList.h"
#include "GiftCodeRules.h"
#include "ListeningSocket.h"
#include "RateLimiter.h"
#include "ServerClock.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <microhttpd.h>
#include <optional>
#include <stdexcept>
#include <sys/resource.h>
#include <utility>

namespace server {

namespace {

constexpr const char* kTextType = "text/plain; charset=utf-8";

// A body over the cap is read and dropped up to this size, and refused once it has ended: a
// client still sending when the connection closes may lose the answer. Beyond this, a client
// is refused and cut off at once.
constexpr size_t kMaxDrainedBodyBytes = 1024 * 1024;

struct Answer {
    Answer(int status, std::string body, std::string retryAfterSeconds = {},
           bool closeConnection = false)
        : status(status), body(std::move(body)), retryAfterSeconds(std::move(retryAfterSeconds)),
          closeConnection(closeConnection) {}

    int status;
    std::string body;
    std::string retryAfterSeconds;
    bool closeConnection; // what follows on the connection will not be read
};

// The body of one request as it arrives.
struct PendingRequest {
    std::string body;
    bool tooLarge = false; // the rest of the body is dropped
    size_t dropped = 0;
    bool answered = false;
    std::optional<Answer> refusal; // decided from the headers alone
};

std::string_view Header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? std::string_view(value) : std::string_view();
}

std::optional<size_t> ContentLength(MHD_Connection* connection) {
    std::string_view text = Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    size_t length = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return length;
}

std::string ClientAddress(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    char text[INET6_ADDRSTRLEN] = "-";
    if (info && info->client_addr) {
        const sockaddr* address = info->client_addr;
        if (address->sa_family == AF_INET)
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text,
                      sizeof text);
        if (address->sa_family == AF_INET6)
            inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text,
                      sizeof text);
    }
    return text;
}

ConnectionDeadlines::Connection* WatchedConnection(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<ConnectionDeadlines::Connection*>(info->socket_context) : nullptr;
}

// Every connection needs two descriptors: the library's and the deadline checker's copy.
unsigned ConnectionsTheDescriptorsAllow(size_t wanted) {
    constexpr rlim_t kReserved = 64; // the listener, epoll sets, the database, logs
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        rlim_t allowed = limit.rlim_cur > 2 * kReserved ? (limit.rlim_cur - kReserved) / 2 : 1;
        wanted = std::min<size_t>(wanted, allowed);
    }
    return static_cast<unsigned>(std::max<size_t>(1, wanted));
}

} // namespace

class RewardServer::Daemon {
public:
    Daemon(std::unique_ptr<GiftCodeStore> store, ServerOptions options, TimeSource now)
        : store_(std::move(store)), options_(std::move(options)), now_(std::move(now)),
          rateLimiter_(options_.rateLimitPerSecond, options_.rateLimitBurst),
          deadlines_(std::chrono::seconds(options_.requestTimeoutSeconds)) {}
    ~Daemon() { Stop(); }

    int Start() {
        if (daemon_) return listener_->port();
        listener_ = std::make_unique<ListeningSocket>(options_.host, options_.port);
        unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC;
        if (options_.accessLog) flags |= MHD_USE_ERROR_LOG;
        auto threads = static_cast<unsigned>(std::max<size_t>(1, options_.threadCount));
        connectionLimit_ = ConnectionsTheDescriptorsAllow(options_.maxConnections);
        // The library splits its own connection limit evenly between the threads, and a
        // thread at its share turns connections away however idle the others are; so each
        // thread may take the whole limit and the accept check below keeps the total.
        daemon_ = MHD_start_daemon(
            flags, 0, &Daemon::OnAccept, this, &Daemon::OnRequest, this, MHD_OPTION_EXTERNAL_LOGGER,
            &Daemon::OnLibraryMessage, this, MHD_OPTION_LISTEN_SOCKET, listener_->fd(),
            MHD_OPTION_THREAD_POOL_SIZE, threads, MHD_OPTION_CONNECTION_LIMIT,
            connectionLimit_ * threads, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
            static_cast<unsigned>(options_.maxConnectionsPerAddress), MHD_OPTION_CONNECTION_TIMEOUT,
            static_cast<unsigned>(options_.idleTimeoutSeconds), MHD_OPTION_CONNECTION_MEMORY_LIMIT,
            options_.connectionMemoryBytes, MHD_OPTION_NOTIFY_COMPLETED, &Daemon::OnCompleted, this,
            MHD_OPTION_NOTIFY_CONNECTION, &Daemon::OnConnection, this, MHD_OPTION_END);
        if (!daemon_) {
            listener_.reset();
            throw std::runtime_error("cannot start the HTTP server on " + options_.host + " port " +
                                     std::to_string(options_.port));
        }
        return listener_->port();
    }

    void Stop() {
        if (!daemon_) return;
        // Quiescing hands the listening socket back, so that only its owner closes it.
        MHD_quiesce_daemon(daemon_);
        MHD_stop_daemon(daemon_);
        daemon_ = nullptr;
        listener_.reset();
    }

private:
    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* path,
                                const char* method, const char* /*version*/, const char* upload,
                                size_t* uploadBytes, void** requestContext) {
        return static_cast<Daemon*>(self)->Serve(connection, path, method, upload, uploadBytes,
                                                 requestContext);
    }

    // Before a connection is accepted; a few threads accepting at once may each pass the limit
    // by one.
    static MHD_Result OnAccept(void* self, const sockaddr*, socklen_t) {
        auto& daemon = *static_cast<Daemon*>(self);
        return daemon.openConnections_ < daemon.connectionLimit_ ? MHD_YES : MHD_NO;
    }

    static void OnCompleted(void* self, MHD_Connection* connection, void** requestContext,
                            MHD_RequestTerminationCode) {
        delete static_cast<PendingRequest*>(*requestContext);
        *requestContext = nullptr;
        if (auto* watched = WatchedConnection(connection))
            static_cast<Daemon*>(self)->deadlines_.Answered(*watched);
    }

    static void OnConnection(void* self, MHD_Connection* connection, void** socketContext,
                             MHD_ConnectionNotificationCode code) {
        auto& daemon = *static_cast<Daemon*>(self);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            ++daemon.openConnections_;
            const MHD_ConnectionInfo* info =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            *socketContext = info ? daemon.deadlines_.Opened(info->connect_fd) : nullptr;
        } else {
            --daemon.openConnections_;
            daemon.deadlines_.Closed(static_cast<ConnectionDeadlines::Connection*>(*socketContext));
            *socketContext = nullptr;
        }
    }

    static void OnLibraryMessage(void*, const char* format, va_list arguments) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, arguments);
        std::string line = "kestrion-server: " + std::string(text);
        if (!line.ends_with('\n')) line += '\n';
        std::fputs(line.c_str(), stderr);
    }

    MHD_Result Serve(MHD_Connection* connection, std::string_view path, std::string_view method,
                     const char* upload, size_t* uploadBytes, void** requestContext) {
        auto* pending = static_cast<PendingRequest*>(*requestContext);
        if (!pending) { // the headers are in; no body has been read yet
            *requestContext = pending = new PendingRequest;
            if (auto* watched = WatchedConnection(connection)) ++watched->requests;
            // Refusals wait for the end of the body too, unless it is not worth reading: the
            // library keeps a connection open only for answers to whole requests, and a client
            // still sending when the connection closes may lose the answer.
            pending->refusal = Screen(connection, path, method);
            if (pending->refusal && pending->refusal->closeConnection) {
                pending->answered = true;
                return Send(connection, path, method, *pending->refusal);
            }
            return MHD_YES;
        }
        if (*uploadBytes > 0) {
            size_t bytes = std::exchange(*uploadBytes, 0);
            if (pending->answered) return MHD_YES;
            bool keep = !pending->refusal && !pending->tooLarge;
            if (keep && pending->body.size() + bytes <= options_.maxBodyBytes) {
                pending->body.append(upload, bytes);
                return MHD_YES;
            }
            if (keep) {
                pending->tooLarge = true;
                pending->dropped = std::exchange(pending->body, std::string()).size();
            }
            pending->dropped += bytes;
            if (pending->dropped <= kMaxDrainedBodyBytes) return MHD_YES;
            pending->answered = true;
            Answer refusal = pending->refusal.value_or(TooLarge());
            refusal.closeConnection = true;
            return Send(connection, path, method, refusal);
        }
        if (pending->answered) return MHD_YES;
        if (pending->refusal) return Send(connection, path, method, *pending->refusal);
        if (pending->tooLarge) return Send(connection, path, method, TooLarge());
        return Send(connection, path, method, Respond(connection, path, pending->body));
    }

    // What is refused on the headers alone.
    std::optional<Answer> Screen(MHD_Connection* connection, std::string_view path,
                                 std::string_view method) {
        auto length = ContentLength(connection);
        if (length && *length > options_.maxBodyBytes + kMaxDrainedBodyBytes) return TooLarge();
        auto retryAfter =
            rateLimiter_.CheckRequest(ClientAddress(connection), RateLimiter::Clock::now());
        if (retryAfter)
            return Answer{429, "too many requests\n", std::to_string(retryAfter->count())};
        bool read = method == MHD_HTTP_METHOD_GET || method == MHD_HTTP_METHOD_HEAD;
        bool known = (read && (path == kServerTimePath || path == kGiftCodeListPath)) ||
                     (method == MHD_HTTP_METHOD_POST && path == kUseGiftCodePath);
        if (!known) return Answer{404, "not found\n"};
        // Without a length or chunks a request has no body: what follows would be taken for
        // the next request.
        if (method == MHD_HTTP_METHOD_POST && !length &&
            Header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).empty())
            return Answer{411, "length required\n", {}, true};
        return std::nullopt;
    }

    static Answer TooLarge() { return Answer{413, "body too large\n", {}, true}; }

    // A failing database must not take the server down, nor tell the client why.
    Answer Respond(MHD_Connection* connection, std::string_view path, const std::string& body) {
        try {
            if (path == kServerTimePath)
                return {200,
                        options_.clock ? options_.clock->Answer(now_()) : FormatServerTime(now_())};
            if (path == kGiftCodeListPath)
                return {200, FormatGiftCodeList(store_->List(kGiftCodeListMaxRecords))};
            return RedeemCode(connection, body);
        } catch (const StoreUnavailable& e) {
            std::fprintf(stderr, "kestrion-server: %s\n", e.what());
            return {503, "service unavailable\n", "1"};
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kestrion-server: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "kestrion-server: unknown failure\n");
        }
        return {500, "server error\n"};
    }

    Answer RedeemCode(MHD_Connection* connection, const std::string& body) {
        bool isForm = Header(connection, MHD_HTTP_HEADER_CONTENT_TYPE)
                          .starts_with("application/x-www-form-urlencoded");
        auto form = isForm ? ParseFormBody(body) : std::nullopt;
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
        if (!value || !IsValidGiftCodeName(name)) return {400, "malformed form\n"};

        switch (store_->Redeem(name, *value)) {
        case RedeemOutcome::Redeemed:
            return {200, "redeemed\n"};
        case RedeemOutcome::AlreadyUsed:
            return {409, "already used\n"};
        case RedeemOutcome::Unknown:
            break;
        }
        return {404, "unknown code\n"};
    }

    MHD_Result Send(MHD_Connection* connection, std::string_view path, std::string_view method,
                    const Answer& answer) {
        MHD_Response* response = MHD_create_response_from_buffer(
            answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
        if (!response) return MHD_NO;
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, kTextType);
        if (!answer.retryAfterSeconds.empty())
            MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER,
                                    answer.retryAfterSeconds.c_str());
        auto* watched = WatchedConnection(connection);
        bool lastOnConnection = watched && watched->requests >= options_.keepAliveMaxRequests;
        if (answer.closeConnection || lastOnConnection)
            MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
        MHD_Result queued =
            MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
        MHD_destroy_response(response);
        if (queued == MHD_YES && options_.accessLog) {
            std::string line = FormatAccessLogLine(ClientAddress(connection), method, path,
                                                   answer.status, answer.body.size()) +
                               "\n";
            std::fputs(line.c_str(), stderr); // one call, so lines of parallel requests stay whole
        }
        return queued;
    }

    std::unique_ptr<GiftCodeStore> store_;
    ServerOptions options_;
    TimeSource now_;
    RateLimiter rateLimiter_;
    ConnectionDeadlines deadlines_; // outlives the daemon, which reports closings to it
    unsigned connectionLimit_ = 0;
    std::atomic<size_t> openConnections_ = 0;
    std::unique_ptr<ListeningSocket> listener_;
    MHD_Daemon* daemon_ = nullptr;
};

RewardServer::RewardServer(std::unique_ptr<GiftCodeStore> store, ServerOptions options,
                           TimeSource now)
    : daemon_(std::make_unique<Daemon>(std::move(store), std::move(options), std::move(now))) {}

RewardServer::~RewardServer() = default;

int RewardServer::Start() {
    return daemon_->Start();
}

void RewardServer::Stop() {
    daemon_->Stop();
}

} // namespace server
