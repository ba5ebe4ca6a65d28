// The headless network: it answers as the script's queued outcomes say (`ad next ...`), one
// frame later. A request takes "fill" (ready) or "error" (failed) from the queue; a queued
// "reward", "close-early" or "play" also means ready, and is left for the show. A show takes
// "reward" (opened, rewarded, closed), "close-early" (opened, closed), "error" (failed) or
// "play" (the full-screen video of the desktop, answering as it is watched and closed); with
// nothing queued a request finds no advert and a show plays to its end. A native banner takes an
// "error" or "fill" at the head of the queue and otherwise serves the house banners.
#pragma once

#include "platform/ads/AdOutcomes.h"
#include "platform/ads/CatalogueNetwork.h"

namespace ads {

class ScriptedAdNetwork : public CatalogueNetwork {
public:
    ScriptedAdNetwork(engine::Engine& engine, AdCatalogue catalogue);

    void RequestRewardedVideo(const engine::Object& host, const std::string& zoneId,
                              ZoneAnswer ready, ErrorAnswer failed) override;
    void ShowRewardedVideo(const engine::Object& host, const std::string& zoneId,
                           ShowAnswers answers) override;
    void RequestNativeBanner(const engine::Object& host, const std::string& zoneId,
                             NativeAnswer ready, ErrorAnswer failed) override;

private:
    AdOutcomes& outcomes_;
};

} // namespace ads
