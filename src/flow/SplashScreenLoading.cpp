// Splash load: picture, then an activating load with a bar that reaches 1 at 0.9.
#include "flow/SplashScreenLoading.h"

#include "flow/LoadingPhoto.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace kestrion {

// Shows a random picture and starts loading scene 1 in a coroutine that moves the bar once per
// frame until the load ends.
KES_REFLECT(SplashScreenLoading) {
    t.Field("slider", &SplashScreenLoading::slider);
    t.Field("CurrentPhoto", &SplashScreenLoading::CurrentPhoto);
    t.Field("Photos", &SplashScreenLoading::Photos);
    t.Handler("LoadScreen", &SplashScreenLoading::LoadScreen);
}

void SplashScreenLoading::Start() {
    LoadScreen(1);
}

void SplashScreenLoading::LoadScreen(int LVL) {
    engine().time().timeScale = 1.f;
    ShowRandomPhoto(engine(), CurrentPhoto.get(), Photos);
    StartCoroutine(LoadAsynchronously(LVL));
}

engine::Routine SplashScreenLoading::LoadAsynchronously(int LVL) {
    std::shared_ptr<engine::AsyncOperation> operation = engine().scenes().LoadSceneAsync(LVL);
    // A superseded load also ends the wait, so the routine does not depend on that load ever being
    // done.
    while (!operation->isDone() && !operation->superseded()) {
        // A progress of 0.45 fills half the bar, and anything from 0.9 up fills it.
        if (slider) slider->SetValue(std::clamp(operation->progress() / 0.9f, 0.f, 1.f));
        co_await engine::NextFrame();
    }
}

} // namespace kestrion
