// The loading overlay of the menu and map scenes: a hidden full-screen picture with a bar, and
// the LoadingLevel component (on its own object) that shows it.
#pragma once

#include "flow/LoadingLevel.h"
#include "scenes/SceneArt.h"

namespace scenes {

// The root "LoadingLevel" with the component, made early so buttons can bind to it.
kestrion::LoadingLevel& AddLoader(engine::Scene& scene);
// The overlay, built last under `canvas` so it covers everything, and wired into `loader`.
void BuildLoadingOverlay(engine::GameObject& canvas, const SceneArt& art,
                         kestrion::LoadingLevel& loader);

} // namespace scenes
