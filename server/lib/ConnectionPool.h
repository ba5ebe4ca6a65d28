// Database connections shared by the server's threads. Each store call borrows a connection of
// its own and gives it back when done, so concurrent requests really race in the database and
// its conditional update decides them.
#pragma once

#include "GiftCodeStore.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace server {

template <typename Connection> class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<Connection>()>;

    // A connection on loan; it goes back to the pool when the loan ends.
    class Loan {
    public:
        Loan(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        ~Loan() { pool_.GiveBack(std::move(connection_)); }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        Connection* operator->() const { return connection_.get(); }
        Connection& operator*() const { return *connection_; }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<Connection> connection_;
    };

    // At most `capacity` connections open at once; a borrower waits up to `wait` for one.
    explicit ConnectionPool(Opener open, size_t capacity = SIZE_MAX,
                            std::chrono::milliseconds wait = std::chrono::milliseconds(0))
        : open_(std::move(open)), capacity_(capacity), wait_(wait) {}

    // An idle connection, or a new one. Throws StoreUnavailable when every connection stayed
    // busy, and whatever opening a connection throws.
    Loan Borrow() {
        std::unique_lock lock(mutex_);
        bool free = freed_.wait_for(lock, wait_,
                                    [this] { return !idle_.empty() || open_count_ < capacity_; });
        if (!free) throw StoreUnavailable("every database connection stayed busy");
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return Loan(*this, std::move(connection));
        }
        ++open_count_;
        lock.unlock();
        try {
            return Loan(*this, open_());
        } catch (...) {
            GiveBack(nullptr);
            throw;
        }
    }

private:
    static bool Broken(const Connection& connection) {
        if constexpr (requires { connection.broken(); }) {
            return connection.broken();
        } else {
            return false;
        }
    }

    void GiveBack(std::unique_ptr<Connection> connection) {
        std::lock_guard lock(mutex_);
        if (connection && !Broken(*connection)) {
            idle_.push_back(std::move(connection));
        } else {
            // One lost connection means the database went away: the idle ones are lost too,
            // and each would fail a request before it was noticed.
            open_count_ -= 1 + idle_.size();
            idle_.clear();
        }
        freed_.notify_all();
    }

    Opener open_;
    const size_t capacity_;
    const std::chrono::milliseconds wait_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<Connection>> idle_;
    size_t open_count_ = 0; // idle and on loan
};

} // namespace server
