// Connecting, preparing and querying with libpq. Queries are sent without waiting and awaited
// with poll, so that our side gives up too when the database stops answering; failures that
// later requests may not meet (a lost connection, a timeout, a database shutting down) are
// StoreUnavailable, the others plain errors.
#include "PostgresConnection.h"

#include "GiftCodeStore.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <libpq-fe.h>
#include <poll.h>
#include <stdexcept>
#include <utility>

namespace server {

namespace {

// Our wait outlasts the database's own statement timeout by this much, so that the database
// normally reports the timeout itself and the connection stays usable.
constexpr std::chrono::milliseconds kAnswerGrace{1000};

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\t') c = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// SQLSTATE classes of failures that are the database's state rather than the request's:
// connection exceptions, insufficient resources, operator intervention (cancels, timeouts,
// shutdowns).
bool Transient(const char* sqlState) {
    std::string_view state = sqlState ? sqlState : "";
    return state.starts_with("08") || state.starts_with("53") || state.starts_with("57");
}

} // namespace

PostgresResult::PostgresResult(pg_result* result) : result_(result) {}
PostgresResult::~PostgresResult() {
    PQclear(result_);
}
PostgresResult::PostgresResult(PostgresResult&& other) noexcept
    : result_(std::exchange(other.result_, nullptr)) {}

int PostgresResult::rows() const {
    return PQntuples(result_);
}

std::string PostgresResult::Text(int row, int column) const {
    return PQgetvalue(result_, row, column);
}

std::string PostgresConnection::Describe(const std::string& connectionString) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(connectionString.c_str(), &error);
    if (!options) {
        std::string reason = error ? OneLine(error) : "out of memory";
        PQfreemem(error);
        throw std::runtime_error("malformed PostgreSQL connection string: " + reason);
    }
    auto field = [&](std::string_view name) -> std::string {
        for (PQconninfoOption* option = options; option->keyword; ++option)
            if (name == option->keyword && option->val) return option->val;
        return "";
    };
    std::string user = field("user");
    std::string host = field("host").empty() ? field("hostaddr") : field("host");
    std::string port = field("port");
    std::string database = field("dbname");
    PQconninfoFree(options);
    return (user.empty() ? "" : user + "@") + (host.empty() ? "default host" : host) +
           (port.empty() ? "" : ":" + port) + "/" + (database.empty() ? user : database);
}

PostgresConnection::PostgresConnection(const std::string& connectionString,
                                       std::chrono::milliseconds timeout)
    : timeout_(timeout) {
    // libpq waits whole seconds, and at least two, for a connection.
    auto seconds = std::max<long>(2, std::lround(std::ceil(timeout.count() / 1000.0)));
    std::string connectTimeout = std::to_string(seconds);
    // Later keywords override what the connection string says.
    const char* keywords[] = {"dbname", "connect_timeout", "application_name", nullptr};
    const char* values[] = {connectionString.c_str(), connectTimeout.c_str(), "kestrion-server",
                            nullptr};
    connection_ = PQconnectdbParams(keywords, values, 1);
    if (!connection_ || PQstatus(connection_) != CONNECTION_OK) {
        std::string reason = connection_ ? OneLine(PQerrorMessage(connection_)) : "out of memory";
        PQfinish(connection_);
        throw StoreUnavailable("cannot connect to the database: " + reason);
    }
    // Notices ("relation already exists, skipping") are meant for a person at a prompt.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
    try {
        Run("SET statement_timeout = " + std::to_string(timeout.count()));
    } catch (...) {
        PQfinish(connection_);
        throw;
    }
}

PostgresConnection::~PostgresConnection() {
    PQfinish(connection_);
}

PostgresResult PostgresConnection::Run(const std::string& sql) {
    if (!PQsendQuery(connection_, sql.c_str())) Fail("query", PQerrorMessage(connection_), nullptr);
    return Await("query");
}

void PostgresConnection::Prepare(const std::string& name, const std::string& sql) {
    if (!PQsendPrepare(connection_, name.c_str(), sql.c_str(), 0, nullptr))
        Fail("prepare " + name, PQerrorMessage(connection_), nullptr);
    Await("prepare " + name);
}

PostgresResult PostgresConnection::Execute(const std::string& statement,
                                           const Parameters& parameters) {
    std::vector<const char*> values;
    for (const auto& parameter : parameters)
        values.push_back(parameter ? parameter->c_str() : nullptr);
    if (!PQsendQueryPrepared(connection_, statement.c_str(), static_cast<int>(values.size()),
                             values.data(), nullptr, nullptr, 0))
        Fail(statement, PQerrorMessage(connection_), nullptr);
    return Await(statement);
}

PostgresResult PostgresConnection::Await(const std::string& what) {
    auto deadline = std::chrono::steady_clock::now() + timeout_ + kAnswerGrace;
    while (PQisBusy(connection_) && PQstatus(connection_) == CONNECTION_OK) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{PQsocket(connection_), POLLIN, 0};
        int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            broken_ = true; // a query is still under way on it
            throw StoreUnavailable(what + ": the database did not answer in time");
        }
        if (!PQconsumeInput(connection_)) break;
    }
    // One statement, one result; anything after it ends the exchange. A statement's rows come
    // before its transaction commits, so an error after them (the server going down between
    // the two) means the statement did not take effect.
    PGresult* raw = PQgetResult(connection_);
    PostgresResult result(raw);
    PGresult* failedAfter = nullptr;
    while (PGresult* extra = PQgetResult(connection_)) {
        if (!failedAfter && PQresultStatus(extra) == PGRES_FATAL_ERROR)
            failedAfter = extra;
        else
            PQclear(extra);
    }
    PostgresResult after(failedAfter);
    ExecStatusType status = PQresultStatus(raw);
    bool answered = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (answered && !failedAfter) return result;
    PGresult* failed = answered ? failedAfter : raw;
    Fail(what, failed ? PQresultErrorMessage(failed) : PQerrorMessage(connection_),
         failed ? PQresultErrorField(failed, PG_DIAG_SQLSTATE) : nullptr);
}

void PostgresConnection::Fail(const std::string& what, const std::string& message,
                              const char* sqlState) {
    std::string reason = what + ": " + OneLine(message);
    if (PQstatus(connection_) != CONNECTION_OK) {
        broken_ = true;
        throw StoreUnavailable(reason);
    }
    if (Transient(sqlState)) throw StoreUnavailable(reason);
    throw std::runtime_error(reason);
}

} // namespace server
