// The rewarded video's sequence against the advertising network.
#include "foundation/RewardedVideoFlow.h"

#include "platform/ads/AdNetwork.h"
#include "platform/engine/Engine.h"

#include <memory>

namespace kestrion {

// Carries a rewarded video from request to reward through callbacks given to the ad network.
// Request() shows the indicators and, once the network answers, hides them and goes on to Show(),
// or reports the error. The callbacks capture this object, so it has to stay alive until they have
// run or been dropped. Initialize() hands the network its key.
void RewardedVideoFlow::Initialize(const std::string& appKey) {
    ads::Network(owner_.engine()).Initialize(appKey);
}

void RewardedVideoFlow::ShowIndicators() {
    // Empty references are skipped, so an owner may leave slots unset.
    for (auto& indicator : indicators)
        if (indicator) indicator->SetActive(true);
}

void RewardedVideoFlow::HideIndicators() {
    for (auto& indicator : indicators)
        if (indicator) indicator->SetActive(false);
}

void RewardedVideoFlow::Notice(const std::string& message) {
    if (notice) notice(message);
}

void RewardedVideoFlow::Request(const std::string& zoneId) {
    ShowIndicators();
    engine::Engine& engine = owner_.engine();
    ads::Network(engine).RequestRewardedVideo(
        owner_, zoneId,
        [this, &engine](const std::string& zone) {
            engine.log().Info("on response" + zone);
            HideIndicators();
            // Uses the zone named in the answer, not the one passed to Request().
            Show(zone);
        },
        [this, &engine](const ads::AdError& error) {
            engine.log().Info("Error " + error.message);
            HideIndicators();
            Notice(error.message);
        });
}

void RewardedVideoFlow::Show(const std::string& zoneId) {
    engine::Engine& engine = owner_.engine();
    ads::ShowAnswers answers;
    // Whether this showing has paid: a video watched to its end and then closed was not cut short.
    auto paid = std::make_shared<bool>(false);
    answers.opened = [&engine](const std::string& zone) { engine.log().Info("onOpenAd " + zone); };
    answers.closed = [this, &engine, paid](const std::string& zone) {
        engine.log().Info("onCloseAd " + zone);
        HideIndicators();
        // Relies on the reward arriving before the close: paid is shared by both callbacks and
        // outlives Show(). A close that comes first still shows the notice.
        if (!*paid) Notice(kWatchTheWholeVideo);
    };
    answers.rewarded = [this, &engine, paid](const std::string& zone) {
        engine.log().Info("onReward " + zone);
        *paid = true;
        HideIndicators();
        // Set before this call, the paid mark already holds if the owner's handler leads to a
        // close.
        if (onRewarded) onRewarded(zone);
    };
    answers.failed = [this, &engine](const ads::AdError& error) {
        engine.log().Info("onError " + error.message);
        HideIndicators();
        Notice(error.message);
    };
    ads::Network(engine).ShowRewardedVideo(owner_, zoneId, std::move(answers));
}

} // namespace kestrion
