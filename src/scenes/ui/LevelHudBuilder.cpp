// The driving interface and the start countdown. Positions are from the screen's centre in
// 1280x720 reference pixels: the clock and checkpoints along the top, the level's buttons down
// the right, steering bottom left and pedals bottom right.
#include "scenes/ui/LevelHudBuilder.h"

#include "flow/TouchControls.h"
#include "platform/anim/AnimatorPresets.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/VehicleCamera.h"
#include "scenes/ui/DrivingReadoutsBuilder.h"
#include "scenes/ui/ProgrammerArt.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// A held control of the kit's touch controls: an area with a label, no button of its own.
engine::RectTransform& Pad(GameObject& parent, const DrivingLook& ui, std::string name,
                           const std::string& label, ui::Place place, Color colour) {
    // The label gets the pad's own size at offset zero, so its text area follows the pad whatever
    // place is passed in.
    engine::Image& pad = ui::Panel(parent, std::move(name), place, colour);
    ui::Label(pad.gameObject(), "Label", label, {{0, 0}, place.size}, 24, ui.art.ui.Colour("text"));
    // Callers keep the rectangle rather than a button, since a pad has no click handler;
    // AttachDrivingControls hands these rectangles to TouchControls.
    return *pad.gameObject().GetComponent<engine::RectTransform>();
}

// A row of numbered indicator images, one per checkpoint of that kind.
GameObject& Indicators(GameObject& parent, const LevelUi& ui, std::string name, int count,
                       std::vector<engine::Ref<engine::Image>>& images) {
    // Both kinds of checkpoint use this same spot in the bar, so the off-road and rally rows lie
    // over each other whenever both are active and have flags.
    GameObject& row = ui::Node(parent, std::move(name), {{420, 0}, {330, 56}});
    // Starting from an empty list keeps index i of the list equal to checkpoint i, even if the
    // list held entries before.
    images.clear();
    for (int i = 0; i < count; ++i) {
        // Spaced back from the right end: the last flag sits at 140 and each earlier one 52
        // further left. With three flags the centres are 36, 88 and 140, which leaves 8 between
        // flags 44 wide. Six still fit the 330-wide row; a seventh would start at -194 and stick
        // out on the left.
        float x = 140.f - (count - 1 - i) * 52.f;
        engine::Image& flag = ui::Panel(row, "Checkpoint" + std::to_string(i), {{x, 0}, {44, 44}},
                                        ui.hud.Colour("CheckpointOpen"));
        // Object names count from 0 and the number on the flag from 1, so "Checkpoint0" shows 1.
        ui::Label(flag.gameObject(), "Number", std::to_string(i + 1), {{0, 0}, {44, 44}}, 24,
                  ui.art.ui.Colour("text"));
        images.emplace_back(flag);
    }
    return row;
}

void BuildTopBar(GameObject& hud, const LevelUi& ui) {
    kestrion::GamePlayMAnager& m = ui.manager;
    GameObject& top =
        ui::Panel(hud, "TopBar", {{0, 328}, {1280, 64}}, ui.hud.Colour("hudPanel")).gameObject();
    // The starting text goes through FormatLevelClock, so the zero has the format that function
    // gives to any other time.
    m.TimerText = ui::Label(top, "Clock", kestrion::FormatLevelClock(0), {{0, 0}, {260, 56}}, 40,
                            ui.art.ui.Colour("text"));
    m.UIOffRoadCheckPoint = Indicators(top, ui, "OffRoadCheckpoints", ui.design.offRoadCheckpoints,
                                       m.OffRoadCheckPointImage);
    m.UIRallyCheckPoint =
        Indicators(top, ui, "RallyCheckpoints", ui.design.rallyCheckpoints, m.RallyCheckPointImage);
    // The order matters to code that picks by index: entry 0 is the open colour, which the flags
    // are also built with, and entry 1 the passed colour.
    m.ChackPointColor = {ui.hud.Colour("CheckpointOpen"), ui.hud.Colour("CheckpointPassed")};
}

// The reset button's own look: a turning-back arrow beside its word, so it is not read as a
// way back out of the level. Both keep to the lower part, under the key hint's row.
void AddResetIcon(engine::Button& button, const LevelUi& ui) {
    engine::Image& icon = ui::Picture(button.gameObject(), "Icon", {{-34, -9}, {24, 24}},
                                      art::ResetArrow(), ui.art.ui.Colour("text"));
    // The arrow lies on top of the button, so it is kept from being a press target of its own.
    icon.raycastTarget = false;
    // The label is looked up by the name the button kit gives it; if there is none, only the icon
    // is added and the text layout is skipped.
    if (engine::Transform* label = button.transform().Find("Label")) {
        label->gameObject().GetComponent<engine::Text>()->fontSize = 18;
        auto* rect = label->gameObject().GetComponent<engine::RectTransform>();
        rect->anchoredPosition = {14, -9};
        // The width comes to 104 - 36 = 68, centred at 14, so the word spans -20 to 48. The
        // 24-wide arrow at -34 ends at -22, which leaves 2 units between them; change one and the
        // other has to move too.
        rect->sizeDelta = {kHudButtonSize.x - 36, 44};
    }
}

void BuildLevelButtons(GameObject& hud, const LevelUi& ui, DrivingPads& pads) {
    kestrion::GamePlayMAnager& m = ui.manager;
    GameObject& column = ui::Node(hud, "Buttons", {{510, 120}, {230, 300}});
    // Button positions are relative to the column's centre, so {55, 100} here lands at {565, 220}
    // from the screen's centre.
    engine::Button& reset =
        HudButton(column, ui, "ResetButton", "reset", {55, 100}, {&m, "ResetPosition", {}});
    // Has to follow HudButton, because it overrides the label size and position that the shared
    // button code has just set.
    AddResetIcon(reset, ui);
    m.ResetPoistinBtn = reset.gameObject();
    HudButton(column, ui, "HornButton", "horn", {-55, 100}, {&m, "PlayHorn", {}});
    // Adds the next two rows to the same column, at y 25 and -50 under this row at 100, and fills
    // the button part of the pads.
    BuildDrivingButtons(column, ui, pads);
}

void BuildPedals(GameObject& hud, const DrivingLook& ui, DrivingPads& pads) {
    const HudData& h = ui.hud;
    GameObject& pedals = ui::Node(hud, "Pedals", {{440, -230}, {400, 260}});
    // The three lower pedals share a bottom edge at -115: gas -20 - 95, brake -45 - 70, handbrake
    // -75 - 40. Their columns are 130 apart and 120 wide, which leaves 10 between neighbours. A
    // change in height therefore needs a matching change in y.
    pads.gas = &Pad(pedals, ui, "Gas", h.Text("gas"), {{135, -20}, {120, 190}}, h.Colour("gas"));
    pads.brake =
        &Pad(pedals, ui, "Brake", h.Text("brake"), {{5, -45}, {120, 140}}, h.Colour("brake"));
    pads.handbrake = &Pad(pedals, ui, "Handbrake", h.Text("handbrake"), {{-125, -75}, {120, 80}},
                          h.Colour("pedal"));
    pads.boost =
        &Pad(pedals, ui, "Boost", h.Text("boost"), {{135, 110}, {120, 60}}, h.Colour("pedal"));

    GameObject& steering = ui::Node(hud, "Steering", {{-460, -230}, {400, 260}});
    pads.left = &Pad(steering, ui, "Left", "<", {{-100, -40}, {150, 140}}, h.Colour("pedal"));
    pads.right = &Pad(steering, ui, "Right", ">", {{70, -40}, {150, 140}}, h.Colour("pedal"));
    // Centred on the gap between the two pads: the left one ends at -25 and the right one begins
    // at -5, so the middle is -15. At 230 wide the wheel overlaps both of them.
    engine::Image& wheel = ui::Picture(steering, "SteeringWheel", {{-15, -20}, {230, 230}},
                                       art::SteeringWheel(), h.Colour("pedal"));
    pads.steeringWheel = wheel.gameObject().GetComponent<engine::RectTransform>();
}

// The panels the gearbox setting switches between: the manual gearbox's two shift pads, and
// the automatic one's, which has nothing to press; its "A" reads in the gear readout ("A2").
void BuildGearPanels(GameObject& hud, const DrivingLook& ui, DrivingPads& pads) {
    const HudData& h = ui.hud;
    GameObject& gears = ui::Node(hud, "Gears", {{300, -150}, {90, 160}});
    ui::Node(gears, "Automatic", {{0, 0}, {90, 160}});
    GameObject& manual = ui::Node(gears, "Manual", {{0, 0}, {90, 160}});
    pads.gearUp = &Pad(manual, ui, "GearUp", "+", {{0, 45}, {80, 66}}, h.Colour("pedal"));
    pads.gearDown = &Pad(manual, ui, "GearDown", "-", {{0, -35}, {80, 66}}, h.Colour("pedal"));
    // The automatic panel is the one left active at the start. The two shift pads are already
    // recorded in the pads, so their pointers stay valid while the manual panel is hidden.
    manual.SetActive(false);
}

void BuildCamera(engine::Scene& scene, const MapDesign& design) {
    GameObject& go = scene.CreateObject("Camera");
    auto& camera = go.AddComponent<engine::Camera>();
    // Nothing shows through the fog beyond its end, so nothing past it is drawn.
    camera.farClip = design.sky.fogEnd + 30;
    camera.depth = 1;
    // BuildPauseMenu finds the scene camera by this component and adds its colour grading and
    // photo orbit to the same object, so the camera has to be built before the pause menu.
    go.AddComponent<vehicle::VehicleCamera>();
}

} // namespace

// The textName argument is a key into the HUD texts, not the caption itself, and the position is
// the button's centre within its parent. An empty call leaves the click unbound, to be wired
// later.
engine::Button& HudButton(GameObject& parent, const DrivingLook& look, std::string name,
                          const std::string& textName, Vector2 position, const ui::Call& call) {
    engine::Button& button =
        ui::Button(parent, std::move(name), look.hud.Text(textName), {position, kHudButtonSize},
                   look.hud.Colour("hudButton"), look.art.ui.Colour("text"), call);
    ui::SetLabelSize(button, kHudLabelSize);
    return button;
}

// The three buttons get empty calls because their handler, TouchControls, is only created in
// AttachDrivingControls, which binds them through the pointers stored here.
void BuildDrivingButtons(GameObject& column, const DrivingLook& look, DrivingPads& pads) {
    pads.camera = &HudButton(column, look, "CameraButton", "camera", {55, 25}, {});
    pads.slowMotion = &HudButton(column, look, "SlowMotionButton", "slowMotion", {-55, 25}, {});
    pads.drive = &HudButton(column, look, "DriveButton", "drive", {55, -50}, {});
    // The four-wheel-drive light along the drive button's bottom edge, lit while it is
    // engaged; the top edge is the key hint's.
    const float lightY = 4 - kHudButtonSize.y / 2;
    pads.fourWheelLight =
        &ui::Panel(pads.drive->gameObject(), "FourWheelDrive",
                   {{0, lightY}, {kHudButtonSize.x - 24, 6}}, look.hud.Colour("drive"))
             .gameObject();
    // The strip lies over the button and must not become a press target itself.
    pads.fourWheelLight->GetComponent<engine::Image>()->raycastTarget = false;
}

// Only pedals, steering and gears go under the "Controls" node. The readouts hang directly from
// the HUD, so switching "Controls" off leaves speed and frame time in place.
void BuildDrivingControls(GameObject& hud, const DrivingLook& look, DrivingPads& pads) {
    GameObject& controls = ui::FillNode(hud, "Controls");
    BuildPedals(controls, look, pads);
    BuildGearPanels(controls, look, pads);
    BuildDrivingReadouts(hud, look);
    BuildCamera(look.canvas.scene(), look.design);
}

// The pads are complete only after both calls that take them: BuildDrivingControls fills the
// rectangles, and BuildLevelButtons the buttons and the four-wheel-drive light. The returned
// pointers do not own anything; the objects belong to the scene.
DrivingPads BuildDrivingInterface(const LevelUi& ui) {
    DrivingPads pads;
    GameObject& hud = ui::FillNode(ui.canvas, "Hud");
    BuildDrivingControls(hud, ui, pads);
    BuildTopBar(hud, ui);
    BuildLevelButtons(hud, ui, pads);
    return pads;
}

// Needs pads whose camera, slow-motion, drive and light pointers are set, since those are
// dereferenced without a check. The rectangles are merely passed on as they are.
kestrion::TouchControls& AttachDrivingControls(engine::Scene& scene, const DrivingPads& pads) {
    auto& controls = scene.CreateObject("DrivingControls").AddComponent<kestrion::TouchControls>();
    controls.gasButton = pads.gas;
    controls.brakeButton = pads.brake;
    controls.leftButton = pads.left;
    controls.rightButton = pads.right;
    controls.handbrakeButton = pads.handbrake;
    controls.boostButton = pads.boost;
    controls.gearUpButton = pads.gearUp;
    controls.gearDownButton = pads.gearDown;
    controls.steeringWheel = pads.steeringWheel;
    controls.TwoDeferImage = pads.fourWheelLight->GetComponent<engine::Image>();
    controls.SlowMotionBtn = pads.slowMotion;
    // Handlers are bound by name, so renaming a method of TouchControls means changing the string
    // here too.
    pads.camera->onClick.Bind(controls, "ChangeCamera");
    pads.slowMotion->onClick.Bind(controls, "SlowMotionMode");
    pads.drive->onClick.Bind(controls, "ChangeDifferential", 1);
    return controls;
}

// Makes two hidden nodes on the canvas, each with an animator whose controller is assembled here
// in code, and stores both animators in the level controller.
void BuildStartAndReset(const LevelUi& ui) {
    kestrion::GamePlayMAnager& m = ui.manager;
    // The countdown: one state per number, the last one's end starts the clock.
    GameObject& start = ui::FillNode(ui.canvas, "StartLevel");
    m.StarterNumberText =
        ui::Label(start, "Number", "", {{0, 60}, {400, 220}}, 150, ui.hud.Colour("drive"));
    std::vector<engine::SequenceStep> steps;
    // State names and their lengths in seconds, in playing order; together they last 3.15 seconds.
    const std::pair<const char*, float> numbers[] = {
        {"Ready", 0.2f}, {"3", 0.65f}, {"2", 0.8f}, {"1", 0.95f}, {"GO", 0.55f}};
    for (auto [name, seconds] : numbers) {
        engine::SequenceStep step{name, seconds, {}};
        // "Ready" is a lead-in without a scale track. The other states shrink the number from 1.7
        // to normal size in the first 30 percent of their time, so "3", at 0.65 seconds, settles
        // after 0.195. The name is turned into a string because comparing two char pointers would
        // compare addresses.
        if (std::string(name) != "Ready")
            step.tracks = engine::tracks::TransformVector(
                "Number", "localScale",
                {{0.f, {1.7f, 1.7f, 1.f}}, {0.3f * seconds, {1.f, 1.f, 1.f}}});
        steps.push_back(std::move(step));
    }
    auto countdown = std::make_shared<engine::AnimatorController>();
    engine::AddSequenceLayer(*countdown, "Countdown", steps);
    auto& startAnimator = start.AddComponent<engine::Animator>();
    startAnimator.SetController(countdown);
    m.StartLevelAnim = startAnimator;
    start.SetActive(false);

    // The reset effect: a flash over the screen as the car jumps back.
    engine::Image& flash =
        ui::Panel(ui.canvas, "ResetEffect", {{0, 0}, {1280, 720}}, ui.hud.Colour("resetFlash"));
    flash.raycastTarget = false;
    auto effect = std::make_shared<engine::AnimatorController>();
    effect->AddBool("ResetPosition");
    engine::AnimatorLayer& layer = effect->AddLayer("Reset");
    // Holds the flash fully transparent between resets, so the panel can be active without tinting
    // the screen.
    layer.AddState("Idle").tracks = {engine::tracks::Alpha("", {{0, 0}})};
    // Rises to 0.7 opacity within 0.12 seconds, then fades to nothing by the end of the first
    // second.
    layer.AddState("Flash", 1.f).tracks = {
        engine::tracks::Alpha("", {{0, 0}, {0.12f, 0.7f}, {1.f, 0}})};
    layer.AddTransition("Idle", "Flash").When(engine::AnimatorCondition::True("ResetPosition"));
    // The way back to "Idle" depends on the flag being cleared, not on the flash having ended.
    // While the flag stays true the state remains in "Flash", so it has to go false before another
    // reset can flash again.
    layer.AddTransition("Flash", "Idle").When(engine::AnimatorCondition::False("ResetPosition"));
    auto& flashAnimator = flash.gameObject().AddComponent<engine::Animator>();
    flashAnimator.SetController(effect);
    m.ResetPositionAnim = flashAnimator;
    flash.gameObject().SetActive(false);
}

} // namespace scenes
