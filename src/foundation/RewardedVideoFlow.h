// The request-then-show sequence every rewarded video of the game follows: show the waiting
// indicators, ask the network for the zone's video, show it as soon as it is ready, and log
// and report each answer in the owner's notice box (the network's own message on a failure,
// the watch-to-the-end notice on a close that came without a reward; a close after the reward
// leaves the owner's reward notice standing). What the reward is, and what the owner does when
// it comes, is the owner's.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace kestrion {

// The notices of the rewarded videos.
inline constexpr char kWatchTheWholeVideo[] = "!ﺪﯿﻨﯿﺒﺑ ﻞﻣﺎﮐ ﺍﺭ ﻮﯾﺪﯾﻭ ، ﻩﺰﯾﺎﺟ ﺖﻓﺎﯾﺭﺩ ﯼﺍﺮﺑ";
inline constexpr char kRewardReceived[] = "!ﺪﺷ ﺖﻓﺎﯾﺭﺩ ﻩﺰﯾﺎﺟ";

class RewardedVideoFlow {
public:
    explicit RewardedVideoFlow(engine::Component& owner) : owner_(owner) {}
    RewardedVideoFlow(const RewardedVideoFlow&) = delete;
    RewardedVideoFlow& operator=(const RewardedVideoFlow&) = delete;

    // Set by the owner: its indicators, its notice box and what a reward does.
    std::vector<engine::Ref<engine::GameObject>> indicators;
    std::function<void(const std::string& message)> notice;
    std::function<void(const std::string& zoneId)> onRewarded;

    void Initialize(const std::string& appKey);
    void Request(const std::string& zoneId);
    void Show(const std::string& zoneId);
    void HideIndicators();

private:
    void ShowIndicators();
    void Notice(const std::string& message);

    engine::Component& owner_;
};

} // namespace kestrion
