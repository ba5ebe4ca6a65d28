// One libpq connection with the server's statements prepared on it. Every query is bounded in
// time twice: by the database's statement timeout, and by a wait on our side a little longer,
// for a database that no longer answers at all.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace server {

// The rows of one query, as text.
class PostgresResult {
public:
    explicit PostgresResult(pg_result* result);
    ~PostgresResult();
    PostgresResult(PostgresResult&& other) noexcept;
    PostgresResult(const PostgresResult&) = delete;
    PostgresResult& operator=(const PostgresResult&) = delete;
    PostgresResult& operator=(PostgresResult&&) = delete;

    int rows() const;
    std::string Text(int row, int column) const;

private:
    pg_result* result_;
};

class PostgresConnection {
public:
    using Parameters = std::vector<std::optional<std::string>>; // nothing: SQL NULL

    // Checks the syntax of a libpq connection string or URI and describes where it leads,
    // "user@host:port/database", leaving out any password. Throws std::runtime_error.
    static std::string Describe(const std::string& connectionString);

    // Connects and sets the statement timeout. Throws StoreUnavailable when the database
    // cannot be reached.
    PostgresConnection(const std::string& connectionString, std::chrono::milliseconds timeout);
    ~PostgresConnection();
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    // Fixed SQL without parameters: the schema and its checks.
    PostgresResult Run(const std::string& sql);
    void Prepare(const std::string& name, const std::string& sql);
    PostgresResult Execute(const std::string& statement, const Parameters& parameters);

    // After a lost connection or an unanswered query: the connection is of no further use.
    bool broken() const { return broken_; }

private:
    PostgresResult Await(const std::string& what);
    // Throws StoreUnavailable for failures of the database's state, std::runtime_error else.
    [[noreturn]] void Fail(const std::string& what, const std::string& message,
                           const char* sqlState);

    pg_conn* connection_ = nullptr;
    std::chrono::milliseconds timeout_;
    bool broken_ = false;
};

} // namespace server
