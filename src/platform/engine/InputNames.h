// The names of keys and game-controller buttons as data files and help texts write them
// ("R", "F1", "Escape"; "A", "Start", "DpadUp"), and back.
#pragma once

#include "platform/engine/Input.h"

#include <optional>
#include <string_view>

namespace engine {

std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);
std::string_view PadButtonName(PadButton button);
std::optional<PadButton> PadButtonFromName(std::string_view name);

} // namespace engine
