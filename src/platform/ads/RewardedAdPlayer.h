// The desktop network's rewarded video: a full-screen advert drawn with the interface widgets
// (the house advert's painted picture, its title and text, a car crossing the screen, a ring
// and the seconds left) that plays for the catalogue's length. Its close button can be pressed
// at any time; the reward is earned only once the countdown has run out. While it shows, the
// game waits behind it as it would behind a phone's advert: game time is held still (the scale
// the game set is left alone) and goes on where it was when the advert closes.
#pragma once

#include "platform/ads/AdCatalogue.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <functional>
#include <optional>

namespace ads {

class RewardedAdPlayer : public engine::Component {
    KES_COMPONENT(RewardedAdPlayer, engine::Component)

public:
    double durationSeconds = 15;
    std::function<void()> onRewarded, onClosed, onLink;

    // The player on a new full-screen object of the active scene, above everything else.
    static RewardedAdPlayer& Open(engine::Engine& engine, const HouseVideo& video,
                                  double durationSeconds);

    double elapsedSeconds() const { return elapsed_; }
    bool rewarded() const { return rewarded_; }
    int secondsLeft() const;

    void Update() override;
    void OnDestroy() override;
    void Close();
    void OpenLink();

private:
    double elapsed_ = 0;
    bool rewarded_ = false, closed_ = false;
    std::optional<engine::TimeHold> hold_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Image> ring_;
    engine::Ref<engine::RectTransform> runner_;
};

} // namespace ads
