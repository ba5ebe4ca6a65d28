// The desktop network: it answers requests after the catalogue's delay, plays a house video
// full screen (RewardedAdPlayer) when one is shown, and serves the house banners in turn.
#pragma once

#include "platform/ads/CatalogueNetwork.h"

namespace ads {

class DesktopAdNetwork : public CatalogueNetwork {
public:
    DesktopAdNetwork(engine::Engine& engine, AdCatalogue catalogue);

    void RequestRewardedVideo(const engine::Object& host, const std::string& zoneId,
                              ZoneAnswer ready, ErrorAnswer failed) override;
    void ShowRewardedVideo(const engine::Object& host, const std::string& zoneId,
                           ShowAnswers answers) override;
    void RequestNativeBanner(const engine::Object& host, const std::string& zoneId,
                             NativeAnswer ready, ErrorAnswer failed) override;
};

} // namespace ads
