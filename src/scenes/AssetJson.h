// Reading the game's data files in assets/: one place that opens, parses and reports them.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

#include <nlohmann/json.hpp>

#include <string>

namespace scenes {

// The file's top-level object; an empty object (and a logged line) when it is missing or broken.
// Throws AssetError (AssetLimits.h) for a count or size out of its range.
nlohmann::json ReadAssetJson(engine::Engine& engine, const std::string& fileName);
// [r, g, b] or [r, g, b, a]; `fallback` for anything else.
engine::Color ColorFromJson(const nlohmann::json& value, engine::Color fallback);
// The number under `key`; `fallback` when it is missing or no number.
float JsonNumber(const nlohmann::json& object, const char* key, float fallback);
// The object under `key`; an empty object when it is missing or no object.
const nlohmann::json& JsonObject(const nlohmann::json& parent, const char* key);

} // namespace scenes
