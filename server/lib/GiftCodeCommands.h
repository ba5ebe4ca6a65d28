// The gift code management commands, shared by kestrion-server's command line and the game's
// "--add-gift-code" option. They open the database file themselves.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace server {

struct CommandOutcome {
    bool ok = false;
    std::string message; // one or more lines for the terminal, each ended by "\n"
};

CommandOutcome AddGiftCode(const std::filesystem::path& databasePath, std::string_view name,
                           std::string_view valueText);
CommandOutcome RemoveGiftCode(const std::filesystem::path& databasePath, std::string_view name);
// Every code, open ones first, newest first: "name value open|used" a line.
CommandOutcome ListGiftCodes(const std::filesystem::path& databasePath);

} // namespace server
