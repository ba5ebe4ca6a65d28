// Overlay load with activation held back until the bar has shown 0.9, and the plain reload.
#include "flow/LoadingLevel.h"

#include "flow/LoadingPhoto.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace kestrion {

KES_REFLECT(LoadingLevel) {
    t.Field("LoadingScreenObj", &LoadingLevel::LoadingScreenObj);
    t.Field("slider", &LoadingLevel::slider);
    t.Field("CurrentPhoto", &LoadingLevel::CurrentPhoto);
    t.Field("Photos", &LoadingLevel::Photos);
    t.Property<float>("asyncProgress",
                      [](LoadingLevel& l) { return l.async ? l.async->progress() : 0.f; });
    t.Handler("LoadScreen", &LoadingLevel::LoadScreen);
    t.Handler("Restart", &LoadingLevel::Restart);
}

void LoadingLevel::LoadScreen(int LVL) {
    StartCoroutine(LoadAsynchronously(LVL));
    engine().time().timeScale = 1.f;
}

engine::Routine LoadingLevel::LoadAsynchronously(int LVL) {
    ShowRandomPhoto(engine(), CurrentPhoto.get(), Photos);
    if (LoadingScreenObj) LoadingScreenObj->SetActive(true);
    async = engine().scenes().LoadSceneAsync(LVL);
    async->allowSceneActivation = false;
    // Held by the routine too: a second load replaces `async` (and this load) while it runs.
    std::shared_ptr<engine::AsyncOperation> operation = async;
    while (!operation->isDone() && !operation->superseded()) {
        float progress = operation->progress();
        if (slider) slider->SetValue(progress);
        if (progress == 0.9f) {
            if (slider) slider->SetValue(1.f);
            operation->allowSceneActivation = true;
        }
        co_await engine::NextFrame();
    }
}

void LoadingLevel::Restart() {
    engine().scenes().LoadScene(engine().scenes().GetActiveScene().buildIndex);
}

} // namespace kestrion
