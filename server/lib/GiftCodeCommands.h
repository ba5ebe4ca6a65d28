// The gift code management commands, shared by kestrion-server's command line and the game's
// "--add-gift-code" option. They open the store themselves: `database` is an SQLite file's
// path or a PostgreSQL connection string (see OpenGiftCodeStore.h).
#pragma once

#include <string>
#include <string_view>

namespace server {

struct CommandOutcome {
    bool ok = false;
    std::string message; // one or more lines for the terminal, each ended by "\n"
};

CommandOutcome AddGiftCode(const std::string& database, std::string_view name,
                           std::string_view valueText);
CommandOutcome RemoveGiftCode(const std::string& database, std::string_view name);
// Every code, open ones first, newest first: "name value open|used" a line.
CommandOutcome ListGiftCodes(const std::string& database);

} // namespace server
