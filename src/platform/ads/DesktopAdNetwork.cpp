// Delayed answers and the full-screen player.
#include "platform/ads/DesktopAdNetwork.h"

#include "platform/ads/RewardedAdPlayer.h"
#include "platform/engine/Engine.h"

namespace ads {

DesktopAdNetwork::DesktopAdNetwork(engine::Engine& engine, AdCatalogue catalogue)
    : CatalogueNetwork(engine, std::move(catalogue)) {}

void DesktopAdNetwork::RequestRewardedVideo(const engine::Object& host, const std::string& zone,
                                            ZoneAnswer ready, ErrorAnswer failed) {
    const double delay = catalogue().answerSeconds;
    if (std::optional<AdError> error = Refusal(zone, ZoneKind::Rewarded)) {
        Answer(host, delay, [failed, e = *error] { failed(e); });
        return;
    }
    Answer(host, delay, [ready, zone] { ready(zone); });
}

void DesktopAdNetwork::ShowRewardedVideo(const engine::Object& host, const std::string& zone,
                                         ShowAnswers answers) {
    if (std::optional<AdError> error = Refusal(zone, ZoneKind::Rewarded)) {
        Answer(host, 0, [answers, e = *error] { answers.failed(e); });
        return;
    }
    const HouseVideo& video = catalogue().videos[nextVideo_++ % catalogue().videos.size()];
    RewardedAdPlayer& player = RewardedAdPlayer::Open(engine_, video, catalogue().videoSeconds);
    std::weak_ptr<engine::Lifetime> life = host.lifetime();
    const engine::Object* asker = &host;
    auto later = [this, life, asker](ZoneAnswer answer, std::string id) {
        if (!answer || life.expired() || !life.lock()->alive) return;
        Answer(*asker, 0, [answer, id] { answer(id); });
    };
    player.onRewarded = [later, answers, zone] { later(answers.rewarded, zone); };
    player.onClosed = [later, answers, zone] { later(answers.closed, zone); };
    std::string link = video.link;
    player.onLink = [this, link] { OpenLink(link); };
    Answer(host, 0, [answers, zone] {
        if (answers.opened) answers.opened(zone);
    });
}

void DesktopAdNetwork::RequestNativeBanner(const engine::Object& host, const std::string& zone,
                                           NativeAnswer ready, ErrorAnswer failed) {
    const double delay = catalogue().answerSeconds;
    if (std::optional<AdError> error = Refusal(zone, ZoneKind::Native)) {
        Answer(host, delay, [failed, e = *error] { failed(e); });
        return;
    }
    Answer(host, delay, [this, ready] { ready(NextNative()); });
}

} // namespace ads
