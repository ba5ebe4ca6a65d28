// Free roam's driving interface: the shared driving controls and buttons, the clock panel
// (hidden by the controller), the fuel gauge, the coins of the visit, the horn, the way back
// to the menu, the empty-tank panel with its pay and video buttons, the notice line and the
// video's waiting indicator. The pause menu brings its own button, at `kPauseButton`.
#pragma once

#include "flow/FreeRoamManager.h"
#include "flow/LoadingLevel.h"
#include "scenes/freeroam/FreeRoamDesign.h"
#include "scenes/ui/LevelHudBuilder.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

struct FreeRoamUi {
    DrivingLook look;
    const FreeRoamDesign& design;
    kestrion::FreeRoamManager& manager;
    kestrion::LoadingLevel& loader;
};

// What the refuel video is wired to once it exists.
struct FreeRoamHudParts {
    DrivingPads pads;
    engine::Button* videoButton = nullptr;
    engine::Text* videoNotice = nullptr;
    engine::GameObject* videoLoading = nullptr;
};

FreeRoamHudParts BuildFreeRoamHud(const FreeRoamUi& ui);

// The pause button's place on the interface: at the top of the button column, beside the horn.
inline constexpr ui::Place kPauseButton{{565, 220}, {104, 64}};

} // namespace scenes
