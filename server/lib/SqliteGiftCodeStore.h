// Gift codes in an SQLite file, on a pool of connections to it.
#pragma once

#include "ConnectionPool.h"
#include "GiftCodeStore.h"
#include "SqliteConnection.h"

#include <filesystem>
#include <vector>

namespace server {

class SqliteGiftCodeStore : public GiftCodeStore {
public:
    // Creates the file and its table when missing. Throws std::runtime_error naming the file
    // when it cannot, or when the file is damaged or holds tables of another program.
    explicit SqliteGiftCodeStore(std::filesystem::path path);

    bool Add(const GiftCode& code) override;
    bool Remove(std::string_view name) override;
    std::vector<GiftCode> List(std::optional<size_t> limit) const override;
    RedeemOutcome Redeem(std::string_view name, int32_t value) override;

private:
    std::filesystem::path path_;
    mutable ConnectionPool<SqliteConnection> pool_;
};

} // namespace server
