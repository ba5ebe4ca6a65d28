// The desktop network's own data, read from assets/ads.json: the app key it accepts, its zones
// (rewarded or native), how long it takes to answer, how long a video plays, and the house
// adverts it serves: videos with a title, a line of text, a painted picture and a link, and
// native banners with a title, description, button text, painted icon and link. A missing or
// damaged file is logged and leaves a catalogue with no zones, so every request fails.
#pragma once

#include "platform/engine/Math.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace ads {

enum class ZoneKind { Rewarded, Native };

// How a house advert's picture is painted: a sky-to-ground gradient and a motif in an accent.
struct PictureRecipe {
    engine::Color top{0.3f, 0.5f, 0.8f, 1}, bottom{0.8f, 0.6f, 0.3f, 1}, accent{1, 1, 1, 1};
    std::string motif = "hills"; // "hills", "wheel" or "coin"
};

struct HouseVideo {
    std::string title, text, link;
    PictureRecipe picture;
};

struct HouseNative {
    std::string title, description, callToAction, link;
    PictureRecipe icon;
};

struct AdCatalogue {
    std::string appKey;
    std::map<std::string, ZoneKind> zones; // by zone id
    double answerSeconds = 0.6;            // real time before a request is answered
    double videoSeconds = 15;
    std::vector<HouseVideo> videos;
    std::vector<HouseNative> natives;

    static AdCatalogue Load(const std::filesystem::path& file, engine::Log& log);
};

} // namespace ads
