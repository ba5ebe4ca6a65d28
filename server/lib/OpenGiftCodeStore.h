// The store a --db value names: a PostgreSQL connection string or URI ("postgresql://...",
// "postgres://..." or "host=... dbname=..."), and otherwise the path of an SQLite file.
#pragma once

#include "GiftCodeStore.h"
#include "PostgresGiftCodeStore.h"

#include <memory>
#include <string>

namespace server {

bool NamesPostgres(const std::string& database);

// Throws std::runtime_error when the store cannot be opened, or is damaged or not ours.
std::unique_ptr<GiftCodeStore> OpenGiftCodeStore(const std::string& database,
                                                 const PostgresSettings& settings = {});

// For logs: "SQLite file PATH" or "PostgreSQL user@host:port/database", never a password.
std::string DescribeGiftCodeStore(const std::string& database);

} // namespace server
