// The level run's interface: the driving interface (clock, checkpoint indicators, reset, horn,
// drive switch, slow motion, camera and the on-screen driving controls), the start countdown,
// the reset effect and the win and lose panels, all wired into the level controller.
#pragma once

#include "flow/GamePlayMAnager.h"
#include "flow/LoadingLevel.h"
#include "flow/TouchControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneArt.h"
#include "scenes/tracks/MapData.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

// What every driving screen is drawn with: the level run's and free roam's.
struct DrivingLook {
    engine::GameObject& canvas;
    const SceneArt& art;
    const HudData& hud;
    const MapDesign& design;
};

struct LevelUi : DrivingLook {
    kestrion::GamePlayMAnager& manager;
    kestrion::LoadingLevel& loader;
};

// What the kit's touch controls drive and the buttons of the game's additions to them.
struct DrivingPads {
    engine::RectTransform *gas = nullptr, *brake = nullptr, *left = nullptr, *right = nullptr;
    engine::RectTransform *handbrake = nullptr, *boost = nullptr, *gearUp = nullptr,
                          *gearDown = nullptr, *steeringWheel = nullptr;
    engine::Button *camera = nullptr, *slowMotion = nullptr, *drive = nullptr;
    engine::GameObject* fourWheelLight = nullptr;
};

// Under canvas/Hud, and the vehicle camera.
DrivingPads BuildDrivingInterface(const LevelUi& ui);
// The parts any driving screen shares, under `hud`: the camera, slow-motion and drive buttons
// in `column`, the pedals, steering and gear panels under hud/Controls, and the vehicle camera.
void BuildDrivingButtons(engine::GameObject& column, const DrivingLook& look, DrivingPads& pads);
void BuildDrivingControls(engine::GameObject& hud, const DrivingLook& look, DrivingPads& pads);
// A small button of the driving interface: its size and its label's largest size.
inline constexpr engine::Vector2 kHudButtonSize{104, 64};
inline constexpr int kHudLabelSize = 22;
engine::Button& HudButton(engine::GameObject& parent, const DrivingLook& look, std::string name,
                          const std::string& textName, engine::Vector2 position,
                          const ui::Call& call);
// The scene's TouchControls on its own object, driven by the pads. Made after the in-level
// settings, so that a first level on a fresh profile restores those before the kit reads them.
kestrion::TouchControls& AttachDrivingControls(engine::Scene& scene, const DrivingPads& pads);
// canvas/StartLevel (the countdown the clock waits for) and canvas/ResetEffect.
void BuildStartAndReset(const LevelUi& ui);
// canvas/WinScreen and canvas/LoseScreen, inactive until a result shows them.
void BuildResultPanels(const LevelUi& ui);

} // namespace scenes
