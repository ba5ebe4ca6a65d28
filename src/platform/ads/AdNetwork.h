// The advertising network as a game sees it: initialise with the app key, ask for a rewarded
// video of a zone and show it once it is ready, ask for a native banner and report its clicks.
// Every answer arrives on the main thread at the start of a later frame, and only while the
// object that asked still lives; a zone the catalogue does not know, a wrong app key or no
// advert to give is answered with an error whose message can be shown to the player as it is.
#pragma once

#include "platform/engine/Object.h"
#include "platform/render/Texture2D.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace ads {

struct AdError {
    std::string message;
    std::string zoneId;
};

// A native advert: texts in logical order (the game shapes them for display), an icon, and
// `clicked()`, which the network answers by opening the advert's link.
struct NativeAd {
    std::string title, description, callToActionText;
    std::shared_ptr<engine::Texture2D> iconImage;
    std::function<void()> onClick;
    void clicked() const {
        if (onClick) onClick();
    }
};

using ZoneAnswer = std::function<void(const std::string& zoneId)>;
using ErrorAnswer = std::function<void(const AdError& error)>;
using NativeAnswer = std::function<void(std::shared_ptr<NativeAd> ad)>;

// What showing a video answers: opened, then closed, with rewarded before the close only
// when the video played to its end; or failed.
struct ShowAnswers {
    ZoneAnswer opened, closed, rewarded;
    ErrorAnswer failed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void Initialize(const std::string& appKey) = 0;
    virtual void RequestRewardedVideo(const engine::Object& host, const std::string& zoneId,
                                      ZoneAnswer ready, ErrorAnswer failed) = 0;
    virtual void ShowRewardedVideo(const engine::Object& host, const std::string& zoneId,
                                   ShowAnswers answers) = 0;
    virtual void RequestNativeBanner(const engine::Object& host, const std::string& zoneId,
                                     NativeAnswer ready, ErrorAnswer failed) = 0;
};

// The engine's network, made on first use: the desktop network in a window, the scripted one
// (answers queued by scripts with `ad next`) in headless runs.
AdNetwork& Network(engine::Engine& engine);

} // namespace ads
