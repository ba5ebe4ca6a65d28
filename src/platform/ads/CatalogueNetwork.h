// What the scripted and the desktop networks share: the catalogue and its checks (the app key,
// the zone and its kind), the native banners made from the house adverts, the house videos
// played full screen, and answers held until a later frame and dropped when the object that
// asked is gone.
#pragma once

#include "platform/ads/AdCatalogue.h"
#include "platform/ads/AdNetwork.h"

#include <deque>
#include <optional>

namespace ads {

class CatalogueNetwork : public AdNetwork {
public:
    CatalogueNetwork(engine::Engine& engine, AdCatalogue catalogue);

    void Initialize(const std::string& appKey) override;
    const AdCatalogue& catalogue() const { return catalogue_; }
    // Runs the answers that are due; the engine calls it as each frame begins.
    void Deliver();

protected:
    // Why a request for the zone cannot be served, if it cannot.
    std::optional<AdError> Refusal(const std::string& zoneId, ZoneKind kind) const;
    // Runs `answer` `delaySeconds` of real time from now (at the earliest the next frame),
    // if `host` still lives then.
    void Answer(const engine::Object& host, double delaySeconds, std::function<void()> answer);
    // The next house banner, its clicks opening its link.
    std::shared_ptr<NativeAd> NextNative();
    // Plays the next house video full screen (RewardedAdPlayer) for a zone that passed its
    // checks, answering opened now, rewarded when it has played to its end, closed on its close.
    void PlayVideo(const engine::Object& host, const std::string& zoneId, ShowAnswers answers);
    void OpenLink(const std::string& link);

    engine::Engine& engine_;

private:
    struct Pending {
        double due;
        std::weak_ptr<engine::Lifetime> host;
        std::function<void()> run;
    };
    AdCatalogue catalogue_;
    std::optional<std::string> appKey_;
    std::deque<Pending> pending_;
    size_t nextNative_ = 0, nextVideo_ = 0;
    // Adverts handed out may outlive the network; their clicks then do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The texts of the network's own errors.
inline constexpr char kNotInitialised[] = "Adverts are not initialised";
inline constexpr char kWrongAppKey[] = "Unknown app key";
inline constexpr char kUnknownZone[] = "Unknown advert zone";
inline constexpr char kNoFill[] = "No advert available right now";

} // namespace ads
