// Opens links the way the phone would hand them to another app. Only web, mail and Telegram
// links leave the game, and they go to xdg-open as one argument, never through a shell.
#pragma once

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

    // Headless runs record what would have been opened instead of starting programs.
    bool launchPrograms = false;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    engine::Engine& engine_;
    std::vector<std::string> opened_;
};

} // namespace android
