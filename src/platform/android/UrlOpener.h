// Opens links the way the phone would hand them to another app. Only web, mail and Telegram
// links leave the game, and they go to xdg-open as one argument, never through a shell.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace android {

class UrlOpener {
public:
    explicit UrlOpener(engine::Engine& engine);
    // False (and logged) when the scheme is not allowed or nothing could open it.
    bool Open(const std::string& url);
    static bool AllowedScheme(std::string_view url);
    // Shows an existing file in the file manager: its folder opens as a file link. Only a
    // path the game names itself goes here, never outside input.
    bool Reveal(const std::filesystem::path& file);
    // A local path as a file link, every byte outside the unreserved characters and "/"
    // percent-encoded.
    static std::string FileLink(const std::filesystem::path& path);

    // Headless runs record what would have been opened instead of starting programs.
    bool launchPrograms = false;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    bool Launch(const std::string& url);
    engine::Engine& engine_;
    std::vector<std::string> opened_;
};

} // namespace android
