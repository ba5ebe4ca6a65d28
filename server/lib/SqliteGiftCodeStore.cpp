// The gift code table and its four operations.
#include "SqliteGiftCodeStore.h"

#include <stdexcept>

namespace server {

namespace {

// The checks repeat GiftCodeRules so that rows written by hand cannot break the list either.
constexpr std::string_view kSchema = R"(
CREATE TABLE IF NOT EXISTS gift_codes (
    id    INTEGER PRIMARY KEY AUTOINCREMENT,
    name  TEXT    NOT NULL UNIQUE
          CHECK (length(name) BETWEEN 1 AND 32 AND name NOT GLOB '*[^a-z0-9]*'),
    value INTEGER NOT NULL CHECK (value BETWEEN 1 AND 2147483647),
    used  INTEGER NOT NULL DEFAULT 0 CHECK (used IN (0, 1))
))";

// The columns kSchema makes, with their declared types, in order.
constexpr std::string_view kColumns = "id INTEGER, name TEXT, value INTEGER, used INTEGER";

std::string ColumnsOf(SqliteConnection& db) {
    auto columns =
        db.Prepare("SELECT name, type FROM pragma_table_info('gift_codes') ORDER BY cid");
    std::string text;
    while (columns.Step())
        text += (text.empty() ? "" : ", ") + columns.ColumnText(0) + " " + columns.ColumnText(1);
    return text;
}

// Nothing when SQLite finds the file sound, else what it found.
std::string Problems(SqliteConnection& db) {
    try {
        auto check = db.Prepare("PRAGMA quick_check");
        std::string problems;
        while (check.Step()) {
            if (check.ColumnText(0) != "ok")
                problems += (problems.empty() ? "" : "; ") + check.ColumnText(0);
        }
        return problems;
    } catch (const std::exception& e) { // pages too broken to be checked at all
        return e.what();
    }
}

// A file this server did not make is refused rather than written into or served from: a
// damaged file would answer every request with an error, and a foreign one would gain a table.
void CheckOrCreateTable(SqliteConnection& db) {
    if (std::string problems = Problems(db); !problems.empty())
        throw std::runtime_error("the database is damaged: " + problems);

    std::string columns = ColumnsOf(db);
    if (columns.empty()) {
        auto tables = db.Prepare("SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
        tables.Step();
        if (tables.ColumnInt(0) > 0)
            throw std::runtime_error(
                "not a gift code database: it has other tables and no gift_codes");
        db.Execute(kSchema);
    } else if (columns != kColumns) {
        throw std::runtime_error("not a gift code database: table gift_codes has columns (" +
                                 columns + "), expected (" + std::string(kColumns) + ")");
    }
}

} // namespace

SqliteGiftCodeStore::SqliteGiftCodeStore(std::filesystem::path path)
    : path_(std::move(path)), pool_([this] { return std::make_unique<SqliteConnection>(path_); }) {
    auto db = pool_.Borrow();
    try {
        CheckOrCreateTable(*db);
    } catch (const std::exception& e) {
        throw std::runtime_error(path_.string() + ": " + e.what());
    }
}

bool SqliteGiftCodeStore::Add(const GiftCode& code) {
    auto db = pool_.Borrow();
    db->Prepare("INSERT INTO gift_codes (name, value, used) VALUES (?, ?, ?) "
                "ON CONFLICT (name) DO NOTHING")
        .Bind(1, code.name)
        .Bind(2, code.value)
        .Bind(3, code.used ? 1 : 0)
        .Step();
    return db->Changes() == 1;
}

bool SqliteGiftCodeStore::Remove(std::string_view name) {
    auto db = pool_.Borrow();
    db->Prepare("DELETE FROM gift_codes WHERE name = ?").Bind(1, name).Step();
    return db->Changes() == 1;
}

std::vector<GiftCode> SqliteGiftCodeStore::List(std::optional<size_t> limit) const {
    auto db = pool_.Borrow();
    // LIMIT -1 is SQLite's "no limit".
    auto statement =
        db->Prepare("SELECT name, value, used FROM gift_codes ORDER BY used, id DESC LIMIT ?");
    statement.Bind(1, limit ? static_cast<int64_t>(*limit) : int64_t{-1});
    std::vector<GiftCode> codes;
    while (statement.Step()) {
        codes.push_back({statement.ColumnText(0), static_cast<int32_t>(statement.ColumnInt(1)),
                         statement.ColumnInt(2) != 0});
    }
    return codes;
}

RedeemOutcome SqliteGiftCodeStore::Redeem(std::string_view name, int32_t value) {
    auto db = pool_.Borrow();
    // The single conditional update is the whole decision: of many concurrent callers only one
    // can change the row. The read below only tells the losers why they lost.
    db->Prepare("UPDATE gift_codes SET used = 1 WHERE name = ? AND value = ? AND used = 0")
        .Bind(1, name)
        .Bind(2, value)
        .Step();
    if (db->Changes() == 1) return RedeemOutcome::Redeemed;
    auto lookup = db->Prepare("SELECT 1 FROM gift_codes WHERE name = ? AND value = ?");
    lookup.Bind(1, name).Bind(2, value);
    return lookup.Step() ? RedeemOutcome::AlreadyUsed : RedeemOutcome::Unknown;
}

} // namespace server
