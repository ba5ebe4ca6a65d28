// Gift codes in a PostgreSQL database, shared by every server process that points at it, on a
// pool of connections to it. The conditional update decides a race across all processes,
// because only one of them can change the row.
#pragma once

#include "ConnectionPool.h"
#include "GiftCodeStore.h"
#include "PostgresConnection.h"

#include <chrono>
#include <memory>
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
    std::unique_ptr<PostgresConnection> Connect() const;

    std::string connectionString_;
    PostgresSettings settings_;
    mutable ConnectionPool<PostgresConnection> pool_;
};

} // namespace server
