// Adding, removing and listing gift codes from a terminal.
#include "GiftCodeCommands.h"

#include "GiftCodeRules.h"
#include "OpenGiftCodeStore.h"

#include <exception>

namespace server {

namespace {

// The store may be missing, locked, down or not ours; the terminal gets the reason.
template <typename Command> CommandOutcome Guarded(Command command) {
    // Each command opens its store inside the callable, so a failure to open becomes a message
    // just like a failing query.
    try {
        return command();
    } catch (const std::exception& e) {
        return {false, std::string(e.what()) + "\n"};
    }
}

} // namespace

CommandOutcome AddGiftCode(const std::string& database, std::string_view name,
                           std::string_view valueText) {
    // Name and value are checked before the store is opened, so bad input never reaches the
    // database.
    if (!IsValidGiftCodeName(name))
        return {false, "a code is 1 to 32 lower-case letters and digits\n"};
    // Zero, "007" and 2147483648 all come back empty here.
    auto value = ParseGiftCodeValue(valueText);
    if (!value) return {false, "a value is a whole number from 1 to 2147483647\n"};
    // The return type is spelled out because a lambda cannot deduce one from a braced list.
    return Guarded([&]() -> CommandOutcome {
        // A command makes its calls one after another, so one connection is enough; the setting
        // matters only for PostgreSQL, as an SQLite store is opened from its path alone.
        auto store = OpenGiftCodeStore(database, {.connections = 1});
        if (!store->Add({std::string(name), *value, false}))
            return {false, "code " + std::string(name) + " exists already\n"};
        return {true, "added " + std::string(name) + " worth " + std::to_string(*value) + "\n"};
    });
}

CommandOutcome RemoveGiftCode(const std::string& database, std::string_view name) {
    return Guarded([&]() -> CommandOutcome {
        auto store = OpenGiftCodeStore(database, {.connections = 1});
        if (!store->Remove(name)) return {false, "no code " + std::string(name) + "\n"};
        return {true, "removed " + std::string(name) + "\n"};
    });
}

CommandOutcome ListGiftCodes(const std::string& database) {
    return Guarded([&]() -> CommandOutcome {
        auto store = OpenGiftCodeStore(database, {.connections = 1});
        std::string lines;
        // No limit is passed, so this list is not cut at the number of records the game reads.
        for (const GiftCode& code : store->List(std::nullopt)) {
            lines += code.name + " " + std::to_string(code.value) + " " +
                     (code.used ? "used" : "open") + "\n";
        }
        // An empty store is still a success, with an empty message.
        return {true, lines};
    });
}

} // namespace server
