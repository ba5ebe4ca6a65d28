// Checks, held answers and house banners.
#include "platform/ads/CatalogueNetwork.h"

#include "platform/ads/AdPictures.h"
#include "platform/ads/RewardedAdPlayer.h"
#include "platform/android/UrlOpener.h"
#include "platform/engine/Engine.h"

namespace ads {

// Holds the checks, the queue and the house adverts that both kinds of network build on. A request
// is first put to Refusal; its answer then goes through Answer into a queue that Deliver empties
// as frames begin. Callbacks of the video player take the same queue, so the game is never called
// from inside the player. Banners and videos are each served in rotation by their own counter.
CatalogueNetwork::CatalogueNetwork(engine::Engine& engine, AdCatalogue catalogue)
    : engine_(engine), catalogue_(std::move(catalogue)) {}

void CatalogueNetwork::Initialize(const std::string& appKey) {
    appKey_ = appKey;
    if (appKey != catalogue_.appKey) engine_.log().Warning("Adverts: the app key is not known");
}

std::optional<AdError> CatalogueNetwork::Refusal(const std::string& zoneId, ZoneKind kind) const {
    if (!appKey_) return AdError{kNotInitialised, zoneId};
    // A catalogue without a key accepts no key, not even an empty one.
    if (*appKey_ != catalogue_.appKey || catalogue_.appKey.empty())
        return AdError{kWrongAppKey, zoneId};
    auto zone = catalogue_.zones.find(zoneId);
    if (zone == catalogue_.zones.end() || zone->second != kind)
        return AdError{kUnknownZone, zoneId};
    // NextNative and PlayVideo take a remainder by the list's size, so an empty list has to be
    // refused here.
    bool stocked =
        kind == ZoneKind::Native ? !catalogue_.natives.empty() : !catalogue_.videos.empty();
    if (!stocked) return AdError{kNoFill, zoneId};
    return std::nullopt;
}

void CatalogueNetwork::Answer(const engine::Object& host, double delaySeconds,
                              std::function<void()> answer) {
    pending_.push_back(
        {engine_.time().realtimeSinceStartup + delaySeconds, host.lifetime(), std::move(answer)});
}

void CatalogueNetwork::Deliver() {
    const double now = engine_.time().realtimeSinceStartup;
    // Answers may ask again: what they add waits for a later frame.
    std::deque<Pending> due;
    // Due answers are moved out before any runs, because an answer that calls Answer appends to
    // pending_ and would invalidate the iterator. Queue order is kept among those due together.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) {
        auto host = p.host.lock();
        // An answer whose host is gone is dropped, not kept for later.
        if (host && host->alive) p.run();
    }
}

std::shared_ptr<NativeAd> CatalogueNetwork::NextNative() {
    // With three banners the calls give 0, 1, 2, then 0 again.
    const HouseNative& house = catalogue_.natives[nextNative_++ % catalogue_.natives.size()];
    auto ad = std::make_shared<NativeAd>();
    ad->title = house.title;
    ad->description = house.description;
    ad->callToActionText = house.callToAction;
    ad->iconImage = PaintPicture(house.icon, 96, 96, "NativeIcon");
    std::string link = house.link;
    ad->onClick = [this, link, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock()) OpenLink(link);
    };
    return ad;
}

void CatalogueNetwork::PlayVideo(const engine::Object& host, const std::string& zone,
                                 ShowAnswers answers) {
    const HouseVideo& video = catalogue_.videos[nextVideo_++ % catalogue_.videos.size()];
    RewardedAdPlayer& player = RewardedAdPlayer::Open(engine_, video, catalogue_.videoSeconds);
    std::weak_ptr<engine::Lifetime> life = host.lifetime();
    const engine::Object* asker = &host;
    // The asker is a bare pointer and the video may outlast it, so its lifetime is checked before
    // the pointer is used. Answer then checks once more on delivery.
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

void CatalogueNetwork::OpenLink(const std::string& link) {
    engine_.log().Info("Advert clicked: " + link);
    engine_.Service<android::UrlOpener>().Open(link);
}

} // namespace ads
