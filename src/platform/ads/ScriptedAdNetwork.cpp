// Answers from the script's queue.
#include "platform/ads/ScriptedAdNetwork.h"

#include "platform/engine/Engine.h"

namespace ads {

using Kind = AdOutcome::Kind;

// Turns queued outcomes into advert callbacks. Each call first asks Refusal about the zone, then
// consults the outcome queue, and hands its result to Answer, or to PlayVideo when a show is to be
// watched. Requests only peek at the queue before deciding, so an outcome meant for the show stays
// at its head until ShowRewardedVideo takes it. The queue is an engine service held by reference,
// so whatever fills that service steers this network.
ScriptedAdNetwork::ScriptedAdNetwork(engine::Engine& engine, AdCatalogue catalogue)
    : CatalogueNetwork(engine, std::move(catalogue)), outcomes_(engine.Service<AdOutcomes>()) {}

void ScriptedAdNetwork::RequestRewardedVideo(const engine::Object& host, const std::string& zone,
                                             ZoneAnswer ready, ErrorAnswer failed) {
    // A refused zone fails here without touching the queue, so the next valid request still finds
    // its outcome.
    std::optional<AdError> error = Refusal(zone, ZoneKind::Rewarded);
    if (!error) {
        const AdOutcome* next = outcomes_.Peek();
        if (!next) {
            error = AdError{kNoFill, zone};
        } else if (next->kind == Kind::Error) {
            // The message is copied before Next() takes the entry away; `next` must not be read
            // after that call.
            error = AdError{next->message, zone};
            outcomes_.Next();
        } else if (next->kind == Kind::Fill) {
            outcomes_.Next();
        }
    }
    if (error) {
        Answer(host, 0, [failed, e = *error] { failed(e); });
        return;
    }
    Answer(host, 0, [ready, zone] { ready(zone); });
}

void ScriptedAdNetwork::ShowRewardedVideo(const engine::Object& host, const std::string& zone,
                                          ShowAnswers answers) {
    if (std::optional<AdError> error = Refusal(zone, ZoneKind::Rewarded)) {
        Answer(host, 0, [answers, e = *error] { answers.failed(e); });
        return;
    }
    std::optional<AdOutcome> next = outcomes_.Next();
    // An empty queue counts as Reward, so `next` is only read below for Error, which can only have
    // come from a queued entry.
    Kind kind = next ? next->kind : Kind::Reward;
    if (kind == Kind::Error) {
        Answer(host, 0, [answers, e = AdError{next->message, zone}] { answers.failed(e); });
        return;
    }
    if (kind == Kind::Play) {
        PlayVideo(host, zone, std::move(answers));
        return;
    }
    Answer(host, 0, [answers, zone, kind] {
        if (answers.opened) answers.opened(zone);
        // Each callback here is optional. Any kind but CloseEarly earns the reward, a leftover
        // Fill included.
        if (kind != Kind::CloseEarly && answers.rewarded) answers.rewarded(zone);
        if (answers.closed) answers.closed(zone);
    });
}

void ScriptedAdNetwork::RequestNativeBanner(const engine::Object& host, const std::string& zone,
                                            NativeAnswer ready, ErrorAnswer failed) {
    std::optional<AdError> error = Refusal(zone, ZoneKind::Native);
    const AdOutcome* next = outcomes_.Peek();
    // Unlike a rewarded request, this takes an Error or Fill off the queue even when the zone was
    // refused; the refusal's own error then wins over the queued message.
    if (next && (next->kind == Kind::Error || next->kind == Kind::Fill)) {
        if (!error && next->kind == Kind::Error) error = AdError{next->message, zone};
        outcomes_.Next();
    }
    if (error) {
        Answer(host, 0, [failed, e = *error] { failed(e); });
        return;
    }
    // The banner is picked when the answer is delivered, not when it is requested, so the network
    // must still exist then.
    Answer(host, 0, [this, ready] { ready(NextNative()); });
}

} // namespace ads
