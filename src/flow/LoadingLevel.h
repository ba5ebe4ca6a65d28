// The loading overlay of the menu and map scenes: every later change of scene goes through it.
// Its bar shows the raw progress, so it sits at 0.9 until the new scene is ready and jumps to 1
// the moment activation is allowed. Restart reloads the current scene at once.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <memory>
#include <vector>

namespace kestrion {

class LoadingLevel : public engine::Component {
    KES_COMPONENT(LoadingLevel, engine::Component)

public:
    engine::Ref<engine::GameObject> LoadingScreenObj;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> CurrentPhoto;
    std::vector<std::shared_ptr<engine::Sprite>> Photos;
    std::shared_ptr<engine::AsyncOperation> async; // none until the first load

    void LoadScreen(int LVL);
    void Restart();

private:
    engine::Routine LoadAsynchronously(int LVL);
};

} // namespace kestrion
