// The splash scene's loader: a random picture and a bar while the menu scene loads. The bar
// shows progress scaled by 1 / 0.9 and the load activates by itself.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <memory>
#include <vector>

namespace kestrion {

class SplashScreenLoading : public engine::Component {
    KES_COMPONENT(SplashScreenLoading, engine::Component)

public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> CurrentPhoto;
    std::vector<std::shared_ptr<engine::Sprite>> Photos;

    void Start() override;
    void LoadScreen(int LVL);

private:
    engine::Routine LoadAsynchronously(int LVL);
};

} // namespace kestrion
