// Delayed answers and the full-screen player.
#include "platform/ads/DesktopAdNetwork.h"

#include "platform/engine/Engine.h"

namespace ads {

// Answers each request by running Refusal first and queueing either the error or the success
// through Answer. Requests wait for the catalogue's delay whichever way they end, while showing a
// video starts the player at once. Readiness is not remembered between calls, so showing repeats
// the checks itself.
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
        // Even an immediate refusal is queued, so the caller hears of it from Deliver and not
        // during its own call.
        Answer(host, 0, [answers, e = *error] { answers.failed(e); });
        return;
    }
    PlayVideo(host, zone, std::move(answers));
}

void DesktopAdNetwork::RequestNativeBanner(const engine::Object& host, const std::string& zone,
                                           NativeAnswer ready, ErrorAnswer failed) {
    const double delay = catalogue().answerSeconds;
    if (std::optional<AdError> error = Refusal(zone, ZoneKind::Native)) {
        Answer(host, delay, [failed, e = *error] { failed(e); });
        return;
    }
    // The banner is picked on delivery, so a request whose host has gone neither paints an icon
    // nor uses up a turn in the rotation.
    Answer(host, delay, [this, ready] { ready(NextNative()); });
}

} // namespace ads
