// The sane range of every count and size the game reads from assets/*.json. The scene builders
// allocate and loop by these numbers (a terrain of samples x samples heights, a tree per
// scenery item), so a number past its range is an error that names the file and the field,
// found before anything is built from it, never a crash or an allocation that cannot end.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace scenes {

// "layouts.json: maps[0].terrain.samples is 100000; it must be a whole number from 2 to 2049".
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks the fields of `data`, the contents of `fileName`, that have limits; a field that is
// absent is left to the reader's default. Throws AssetError.
void CheckAssetLimits(const std::string& fileName, const nlohmann::json& data);

// Reads and checks every asset file that has limits, as the game does at start. Throws
// AssetError; a file that is missing or not JSON is left to its reader, which logs it.
void CheckAssetFiles(const std::filesystem::path& assetsDir);

} // namespace scenes
