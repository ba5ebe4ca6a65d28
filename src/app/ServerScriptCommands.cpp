// The built-in server's script commands.
#include "app/ServerScriptCommands.h"

#include "app/Game.h"
#include "platform/headless/ScriptArgs.h"
#include "server/lib/GiftCodeCommands.h"
#include "server/lib/ServerClock.h"
#include "server/lib/SqliteGiftCodeStore.h"

namespace app {

using headless::ScriptError;
using headless::ScriptLine;
using headless::ScriptRunner;

namespace {

// Lets a script steer the embedded server and check its gift codes. Server handles the clock, new
// codes and stopping or restarting, while ExpectCode compares a code's stored state with the
// expected one. Both work through the Game, and the codes go straight to its database file, not
// through a request. Misuse and failed commands throw ScriptError; a wrong expectation is reported
// through the runner's Fail instead.
void Server(Game& game, ScriptRunner& r, const ScriptLine& line) {
    headless::Need(line, 2);
    if (!game.serverClock()) throw ScriptError{"the game is not running the built-in server"};
    const std::string& what = line.words[1];
    if (what == "time") {
        headless::Need(line, 3);
        // Only the bare word real goes back to real time; in quotes it is a text for the clock to
        // answer with.
        if (line.words[2] == "real" && !line.quoted[2])
            game.serverClock()->UseRealTime();
        else
            game.serverClock()->Fix(line.words[2]);
    } else if (what == "code") {
        headless::Need(line, 4);
        auto outcome = server::AddGiftCode(game.giftCodeDatabase(), line.words[2], line.words[3]);
        if (!outcome.ok) throw ScriptError{outcome.message};
    } else if (what == "down" || what == "up") {
        std::string error;
        // Asking for the state the server is already in succeeds and changes nothing.
        if (!game.SetServerRunning(what == "up", error)) throw ScriptError{error};
    } else {
        throw ScriptError{"server takes time, code, down or up"};
    }
    r.out().flush();
}

void ExpectCode(Game& game, ScriptRunner& r, const ScriptLine& line) {
    headless::Need(line, 4);
    const std::string& state = line.words[3];
    // Checked before the lookup, so a misspelt state is an error in the script and not a failed
    // expectation.
    if (state != "used" && state != "open" && state != "absent")
        throw ScriptError{"a code is used, open or absent"};
    // Stays absent unless the list holds the name. For "expect code SPRING used", words[2] is
    // SPRING and words[3] is used.
    std::string actual = "absent";
    for (const server::GiftCode& code :
         server::SqliteGiftCodeStore(game.giftCodeDatabase()).List(std::nullopt))
        if (code.name == line.words[2]) actual = code.used ? "used" : "open";
    if (actual == state)
        r.Pass(line);
    else
        r.Fail(line, state, actual);
}

} // namespace

// The lambdas keep the bare pointer and follow it only when a command runs. That is why null will
// do for the usage texts, and why the Game must outlive the commands when they are run.
std::map<std::string, ScriptRunner::Command> ServerScriptCommands(Game* game) {
    return {
        {"server",
         {"server time \"TEXT\"|real | server code NAME VALUE | server down|up   (the built-in "
          "server's clock answer, a new open code, whether it answers)",
          [game](ScriptRunner& r, const ScriptLine& l) { Server(*game, r, l); }}},
        {"expect code",
         {"expect code NAME used|open|absent   (the built-in server's record of a gift code)",
          [game](ScriptRunner& r, const ScriptLine& l) { ExpectCode(*game, r, l); }}},
    };
}

} // namespace app
