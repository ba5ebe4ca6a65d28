// Gift codes in a PostgreSQL database, shared by every server process that points at it. Each
// call borrows a connection from a pool; the conditional update decides a race across all
// processes, because only one of them can change the row.
#pragma once

#include "GiftCodeStore.h"
#include "PostgresConnection.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace server {

struct PostgresSettings {
    size_t connections = 8; // at most this many open at once
    // Bounds every query, every connection attempt and every wait for a free connection.
    std::chrono::milliseconds timeout{2000};
};

class PostgresGiftCodeStore : public GiftCodeStore {
public:
    // Connects, creates the table when missing and checks its shape. Throws
    // std::runtime_error saying where and why when the database is down or the table is not ours.
    PostgresGiftCodeStore(std::string connectionString, PostgresSettings settings);

    // Each throws StoreUnavailable while the database cannot be reached; connections that were
    // lost are dropped and new ones made on the next call.
    bool Add(const GiftCode& code) override;
    bool Remove(std::string_view name) override;
    std::vector<GiftCode> List(std::optional<size_t> limit) const override;
    RedeemOutcome Redeem(std::string_view name, int32_t value) override;

private:
    class Loan {
    public:
        Loan(const PostgresGiftCodeStore& store, std::unique_ptr<PostgresConnection> connection)
            : store_(store), connection_(std::move(connection)) {}
        ~Loan() { store_.GiveBack(std::move(connection_)); }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        PostgresConnection* operator->() const { return connection_.get(); }

    private:
        const PostgresGiftCodeStore& store_;
        std::unique_ptr<PostgresConnection> connection_;
    };

    std::unique_ptr<PostgresConnection> Connect() const;
    Loan Borrow() const;
    void GiveBack(std::unique_ptr<PostgresConnection> connection) const;

    std::string connectionString_;
    PostgresSettings settings_;
    mutable std::mutex poolMutex_;
    mutable std::condition_variable connectionFreed_;
    mutable std::vector<std::unique_ptr<PostgresConnection>> idleConnections_;
    mutable size_t openConnections_ = 0; // idle and on loan
};

} // namespace server
