// The one line across the top of the screen where the player learns that progress cannot be
// saved (and why), or what was done with a damaged profile. It reads the profile store's notice
// every frame, so it appears and goes away with the trouble; a notice about something already
// put right stays for a few seconds only. It lives through every scene load.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

#include <string>

namespace app {

class ProfileNotice : public engine::Component {
    KES_COMPONENT(ProfileNotice, engine::Component)

public:
    static constexpr double kPassingNoticeSeconds = 8;

    // The bar, made once (a second call finds the first).
    static ProfileNotice& Show(engine::Engine& engine);

    void Update() override;

    engine::Ref<engine::GameObject> Bar;
    engine::Ref<engine::Text> Line;

private:
    std::string shown_;
    double shownAt_ = 0;
};

} // namespace app
