// Script commands that drive the built-in server: its clock, its gift codes, and whether it
// answers at all, so scripts can play the daily reward and gift codes through real requests.
#pragma once

#include "platform/headless/ScriptRunner.h"

#include <map>
#include <string>

namespace app {

class Game;

// `game` may be null when only the usage texts are wanted (the command-line help).
std::map<std::string, headless::ScriptRunner::Command> ServerScriptCommands(Game* game);

} // namespace app
