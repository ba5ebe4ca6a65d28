// The headless demo: the game from its first scene, the driving bot playing the first level on
// the real physics, and the run told on standard output. What `make run` shows without a display.
#pragma once

#include "platform/engine/Engine.h"

#include <functional>

namespace app {

// The exit status: 0 when the level was won and the level map came back.
int RunHeadlessDemo(engine::Engine& engine, const std::function<void()>& boot, double frameSeconds);

} // namespace app
