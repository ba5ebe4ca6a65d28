// Finding the game data from the binary.
#include "app/DataFolder.h"

#include <system_error>

namespace app {

// Picks the data folder: a non-empty override is returned unchecked, else the first candidate that
// exists as a folder wins. For /opt/k/bin/kestrion that means /opt/k/share/kestrion, then
// /opt/k/bin/assets.
std::filesystem::path FindDataFolder(const std::filesystem::path& binary, const char* override) {
    if (override && *override) return override;
    const std::filesystem::path folder = binary.parent_path();
    const std::filesystem::path installed = folder.parent_path() / "share" / "kestrion";
    const std::filesystem::path built = folder / "assets";
    std::error_code ec;
    for (const auto& candidate : {installed, built})
        if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    return installed.lexically_normal();
}

std::filesystem::path RunningBinary() {
    std::error_code ec;
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The bare name has no parent folder, so FindDataFolder then looks relative to the working
    // directory.
    return ec ? std::filesystem::path("kestrion") : binary;
}

} // namespace app
