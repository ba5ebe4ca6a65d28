// Where the game data is: the KESTRION_ASSETS override, else beside the binary, the way it is
// installed (PREFIX/bin/kestrion reads PREFIX/share/kestrion) or the way a build folder holds it
// (build/kestrion reads build/assets, a link to the source tree's assets).
#pragma once

#include <filesystem>

namespace app {

// `override` is the environment's KESTRION_ASSETS (null or empty when unset). With no folder
// found, the installed place, so that what is missing names where it was looked for.
std::filesystem::path FindDataFolder(const std::filesystem::path& binary, const char* override);

// The running binary, from /proc/self/exe.
std::filesystem::path RunningBinary();

} // namespace app
