// The gift code table in PostgreSQL, its prepared statements and the connection pool.
#include "PostgresGiftCodeStore.h"

#include <stdexcept>

namespace server {

namespace {

// The checks repeat GiftCodeRules so that rows written by hand cannot break the list either.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS gift_codes (
    id         bigint      GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    name       text        NOT NULL UNIQUE CHECK (name ~ '^[a-z0-9]{1,32}$'),
    value      integer     NOT NULL CHECK (value >= 1),
    used       boolean     NOT NULL DEFAULT false,
    created_at timestamptz NOT NULL DEFAULT clock_timestamp()
))";

// The columns kSchema makes, as the information schema names their types, in order.
constexpr std::string_view kColumns =
    "id bigint, name text, value integer, used boolean, created_at timestamp with time zone";

// Any number will do, as long as every server process takes the same lock.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7318020512)";

struct Statement {
    const char* name;
    const char* sql;
};
constexpr Statement kStatements[] = {
    {"add", "INSERT INTO gift_codes (name, value, used) VALUES ($1, $2, $3) "
            "ON CONFLICT (name) DO NOTHING RETURNING id"},
    {"remove", "DELETE FROM gift_codes WHERE name = $1 RETURNING id"},
    // LIMIT NULL is no limit.
    {"list", "SELECT name, value, used FROM gift_codes "
             "ORDER BY used, created_at DESC, id DESC LIMIT $1"},
    // The single conditional update is the whole decision: of many concurrent callers, in one
    // process or many, only one can change the row.
    {"redeem", "UPDATE gift_codes SET used = true "
               "WHERE name = $1 AND value = $2 AND used = false RETURNING id"},
    {"lookup", "SELECT 1 FROM gift_codes WHERE name = $1 AND value = $2"},
};

void CreateOrCheckTable(PostgresConnection& db) {
    // Several processes starting at once must not race to create the table.
    db.Run("BEGIN");
    try {
        db.Run(kSchemaLock);
        db.Run(kSchema);
        db.Run("COMMIT");
    } catch (...) {
        if (!db.broken()) db.Run("ROLLBACK");
        throw;
    }
    auto columns = db.Run("SELECT column_name, data_type FROM information_schema.columns "
                          "WHERE table_schema = current_schema() AND table_name = 'gift_codes' "
                          "ORDER BY ordinal_position");
    std::string found;
    for (int row = 0; row < columns.rows(); ++row)
        found += (row ? ", " : "") + columns.Text(row, 0) + " " + columns.Text(row, 1);
    if (found != kColumns) {
        throw std::runtime_error("not a gift code database: table gift_codes has columns (" +
                                 found + "), expected (" + std::string(kColumns) + ")");
    }
}

} // namespace

PostgresGiftCodeStore::PostgresGiftCodeStore(std::string connectionString,
                                             PostgresSettings settings)
    : connectionString_(std::move(connectionString)), settings_(settings),
      pool_([this] { return Connect(); }, settings_.connections, settings_.timeout) {
    std::string where = "PostgreSQL " + PostgresConnection::Describe(connectionString_);
    try {
        // Statements are prepared on the pool's connections, once the table is known to fit.
        PostgresConnection db(connectionString_, settings_.timeout);
        CreateOrCheckTable(db);
        pool_.Borrow(); // one prepared connection ready, and its statements known to work
    } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
    }
}

std::unique_ptr<PostgresConnection> PostgresGiftCodeStore::Connect() const {
    auto db = std::make_unique<PostgresConnection>(connectionString_, settings_.timeout);
    for (const Statement& statement : kStatements)
        db->Prepare(statement.name, statement.sql);
    return db;
}

bool PostgresGiftCodeStore::Add(const GiftCode& code) {
    return pool_.Borrow()
               ->Execute("add", {code.name, std::to_string(code.value), code.used ? "t" : "f"})
               .rows() == 1;
}

bool PostgresGiftCodeStore::Remove(std::string_view name) {
    return pool_.Borrow()->Execute("remove", {std::string(name)}).rows() == 1;
}

std::vector<GiftCode> PostgresGiftCodeStore::List(std::optional<size_t> limit) const {
    auto rows = pool_.Borrow()->Execute(
        "list", {limit ? std::optional(std::to_string(*limit)) : std::nullopt});
    std::vector<GiftCode> codes;
    for (int row = 0; row < rows.rows(); ++row)
        codes.push_back(
            {rows.Text(row, 0), std::stoi(rows.Text(row, 1)), rows.Text(row, 2) == "t"});
    return codes;
}

RedeemOutcome PostgresGiftCodeStore::Redeem(std::string_view name, int32_t value) {
    auto db = pool_.Borrow();
    PostgresConnection::Parameters parameters = {std::string(name), std::to_string(value)};
    if (db->Execute("redeem", parameters).rows() == 1) return RedeemOutcome::Redeemed;
    // Only tells the losers why they lost.
    return db->Execute("lookup", parameters).rows() == 1 ? RedeemOutcome::AlreadyUsed
                                                         : RedeemOutcome::Unknown;
}

} // namespace server
