// Choosing the store by the form of the --db value.
#include "OpenGiftCodeStore.h"

#include "SqliteGiftCodeStore.h"

#include <cctype>

namespace server {

bool NamesPostgres(const std::string& database) {
    if (database.starts_with("postgresql://") || database.starts_with("postgres://")) return true;
    // A keyword/value string begins with a keyword and "=": "host=/run/postgresql dbname=codes".
    size_t i = 0;
    while (i < database.size() &&
           (std::islower(static_cast<unsigned char>(database[i])) || database[i] == '_'))
        ++i;
    while (i < database.size() && database[i] == ' ')
        ++i;
    return i > 0 && i < database.size() && database[i] == '=';
}

std::unique_ptr<GiftCodeStore> OpenGiftCodeStore(const std::string& database,
                                                 const PostgresSettings& settings) {
    if (NamesPostgres(database)) return std::make_unique<PostgresGiftCodeStore>(database, settings);
    return std::make_unique<SqliteGiftCodeStore>(database);
}

std::string DescribeGiftCodeStore(const std::string& database) {
    if (NamesPostgres(database)) return "PostgreSQL " + PostgresConnection::Describe(database);
    return "SQLite file " + database;
}

} // namespace server
