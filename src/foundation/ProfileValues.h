// The two composite encodings of the profile store: booleans as the integers 1 and 0, and
// colours as Base64 text of a tagged list of four little-endian IEEE singles.
#pragma once

#include "platform/engine/Math.h"

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace kestrion {

void SetBool(engine::Engine& engine, const std::string& key, bool value);
// True exactly when the key holds the integer 1; absent or any other value reads false.
bool GetBool(engine::Engine& engine, const std::string& key);

void SetColor(engine::Engine& engine, const std::string& key, engine::Color color);
// (0, 0, 0, 0) when absent or unreadable; faults are logged as the game always logged them.
engine::Color GetColor(engine::Engine& engine, const std::string& key);
// The stored colour, or nothing when the key is absent or does not hold one (logged as above),
// for readers that must tell a stored (0, 0, 0, 0) from a missing colour.
std::optional<engine::Color> ReadColor(engine::Engine& engine, const std::string& key);

// The stored text of a colour: 17 bytes, tag 0 then r, g, b, a.
std::string EncodeColor(engine::Color color);

} // namespace kestrion
