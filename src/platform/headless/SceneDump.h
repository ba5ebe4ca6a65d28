// JSON pictures of the profile, the scene tree with every registered field, and the log.
#pragma once

#include "platform/engine/Engine.h"

#include <string>

namespace headless {

std::string DumpPrefs(engine::Engine& engine);
std::string DumpScene(engine::Engine& engine);
std::string DumpLog(engine::Engine& engine);

} // namespace headless
