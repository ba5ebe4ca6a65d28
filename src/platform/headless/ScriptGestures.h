// Fingers moved across the screen over frames, arriving in the engine's input as the player's
// touches do: positions in 1280x720 reference pixels, origin bottom left. One finger also
// moves the mouse with its button held, as the desktop's mouse is touch 0 and the pointer.
#pragma once

#include "platform/engine/Math.h"

namespace headless {

class ScriptRunner;

void Drag(ScriptRunner& r, engine::Vector2 from, engine::Vector2 to, double seconds);
// Two fingers centred on `centre`, side by side, their gap going from `fromGap` to `toGap`.
void Pinch(ScriptRunner& r, engine::Vector2 centre, float fromGap, float toGap, double seconds);

} // namespace headless
