// The running program as the game sees it: where its data lives, quality level, screen size,
// quitting and opening links.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    std::filesystem::path persistentDataPath;
    std::filesystem::path assetsPath;
    std::filesystem::path screenshotFolder;
    // Where the maker's web server answers: the built-in one on loopback unless set otherwise.
    std::string serverBaseUrl;
    // The game's page in the store, opened where the phone would open the store app.
    std::string storePageUrl;
    bool headless = true;

    int screenWidth = 1280;
    int screenHeight = 720;

    std::vector<std::string> qualityNames{"Very Low", "Low",       "Medium",
                                          "High",     "Very High", "Ultra"};
    int qualityLevel() const { return qualityLevel_; }
    void SetQualityLevel(int level) {
        if (level >= 0 && level < static_cast<int>(qualityNames.size())) qualityLevel_ = level;
    }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The Android layer installs the real opener; without one the request is only logged.
    std::function<void(const std::string&)> urlOpener;
    void OpenURL(const std::string& url) {
        if (urlOpener) urlOpener(url);
    }

private:
    int qualityLevel_ = 3;
    bool quitRequested_ = false;
};

} // namespace engine
