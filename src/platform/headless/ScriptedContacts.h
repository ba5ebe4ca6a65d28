// The player car touching things on a script's say-so: `enter` delivers a trigger entry and
// `collide` a collision between the car's "Player" collider and the target, to both sides,
// as the physics world would deliver them.
#pragma once

#include "platform/engine/Engine.h"

#include <string>

namespace headless {

// Empty on success, otherwise what was missing.
std::string EnterTrigger(engine::Engine& engine, engine::GameObject& trigger);
std::string Collide(engine::Engine& engine, engine::GameObject& other);

} // namespace headless
