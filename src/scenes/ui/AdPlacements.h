// Where the game's adverts are placed, from assets/ads.json: the app key, the zone of each
// placement by name, and the texts of the advert buttons (stored shaped). A missing file or
// entry leaves it empty, and the network refuses a request with an empty key or zone.
#pragma once

#include <map>
#include <string>

namespace engine {
class Engine;
}

namespace scenes {

struct AdPlacements {
    std::string appKey;
    std::map<std::string, std::string> zones; // zone id by placement name
    std::map<std::string, std::string> texts;

    std::string Zone(const std::string& placement) const;
    const std::string& Text(const std::string& name) const;
};

AdPlacements LoadAdPlacements(engine::Engine& engine);

} // namespace scenes
