// Link opening through xdg-open, spawned directly with the link as its only argument.
#include "platform/android/UrlOpener.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace android {

UrlOpener::UrlOpener(engine::Engine& engine) : engine_(engine) {
    launchPrograms = !engine.application().headless;
    engine.application().urlOpener = [this](const std::string& url) { Open(url); };
}

bool UrlOpener::AllowedScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "tg";
}

bool UrlOpener::Open(const std::string& url) {
    if (!AllowedScheme(url) || url.find_first_of("\r\n") != std::string::npos) {
        engine_.log().Warning("Refused to open a link with an unexpected scheme");
        return false;
    }
    opened_.push_back(url);
    engine_.log().Info("Open URL: " + url);
    if (!launchPrograms) return true;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        engine_.log().Warning("xdg-open is not available to open the link");
        return false;
    }
    // xdg-open hands the link over and exits; reap it without holding up the frame.
    waitpid(pid, nullptr, WNOHANG);
    return true;
}

} // namespace android
