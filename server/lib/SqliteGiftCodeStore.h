// Gift codes in an SQLite file. Each call borrows a connection of its own from a small pool,
// so concurrent requests really race in the database and the conditional update decides them.
#pragma once

#include "GiftCodeStore.h"
#include "SqliteConnection.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace server {

class SqliteGiftCodeStore : public GiftCodeStore {
public:
    // Creates the file and its table when missing. Throws std::runtime_error when it cannot.
    explicit SqliteGiftCodeStore(std::filesystem::path path);

    bool Add(const GiftCode& code) override;
    bool Remove(std::string_view name) override;
    std::vector<GiftCode> List(std::optional<size_t> limit) const override;
    RedeemOutcome Redeem(std::string_view name, int32_t value) override;

private:
    // A connection on loan; it goes back to the pool when the loan ends.
    class Loan {
    public:
        Loan(const SqliteGiftCodeStore& store, std::unique_ptr<SqliteConnection> connection)
            : store_(store), connection_(std::move(connection)) {}
        ~Loan() { store_.GiveBack(std::move(connection_)); }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        SqliteConnection* operator->() const { return connection_.get(); }
        SqliteConnection& operator*() const { return *connection_; }

    private:
        const SqliteGiftCodeStore& store_;
        std::unique_ptr<SqliteConnection> connection_;
    };

    Loan Borrow() const;
    void GiveBack(std::unique_ptr<SqliteConnection> connection) const;

    std::filesystem::path path_;
    mutable std::mutex poolMutex_;
    mutable std::vector<std::unique_ptr<SqliteConnection>> idleConnections_;
};

} // namespace server
