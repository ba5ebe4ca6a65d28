// Link opening through xdg-open, spawned directly with the link as its only argument.
#include "platform/android/UrlOpener.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>

// Hands links to the desktop by two routes that meet in Launch. Open checks the scheme and refuses
// line breaks, while Reveal checks that a file exists and turns its folder into a file link.
// Launch records and logs the link first and starts a program only when launchPrograms is set.
extern char** environ;

namespace android {

UrlOpener::UrlOpener(engine::Engine& engine) : engine_(engine) {
    launchPrograms = !engine.application().headless;
    // The hook captures this object, so the opener must outlive any call the application makes
    // through it.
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
    return Launch(url);
}

std::string UrlOpener::FileLink(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string link = "file://";
    // Bytes are taken as unsigned so that the two halves index kHex within 0 to 15: a space, 0x20,
    // becomes "%20".
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            link += static_cast<char>(c);
        } else {
            link += '%';
            link += kHex[c >> 4];
            link += kHex[c & 0xF];
        }
    }
    return link;
}

bool UrlOpener::Reveal(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code overload a missing or unreadable path gives false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        engine_.log().Warning("Nothing to show at " + file.string());
        return false;
    }
    return Launch(FileLink(file.parent_path()));
}

bool UrlOpener::Launch(const std::string& url) {
    // Recorded before the launch is tried, so opened() also holds links that no program could be
    // started for.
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
    // True means that the program started; its exit status is not looked at.
    return true;
}

} // namespace android
