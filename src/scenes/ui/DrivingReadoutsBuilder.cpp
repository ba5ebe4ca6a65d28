// Speedometer, gear and frame-time readouts, in 1280x720 reference pixels from the centre.
#include "scenes/ui/DrivingReadoutsBuilder.h"

#include "flow/FrameTimeReadout.h"
#include "flow/Speedometer.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::GameObject;
using engine::TextAnchor;

// Builds two separate widgets under the HUD node and gives their components the labels to write
// to. The speed dial carries its component on the panel object itself, while the frame-time
// readout keeps component and button on a zero-sized parent and hides just the panel below it.
// Colours and most captions come from the look's data.
void BuildDrivingReadouts(GameObject& hud, const DrivingLook& look) {
    const HudData& h = look.hud;
    const engine::Color text = look.art.ui.Colour("text");

    engine::Image& dial =
        ui::Panel(hud, "Speedometer", {{0, -312}, {230, 72}}, h.Colour("hudPanel"));
    dial.raycastTarget = false;
    GameObject& d = dial.gameObject();
    auto& speedometer = d.AddComponent<kestrion::Speedometer>();
    speedometer.SpeedText =
        ui::Label(d, "Speed", "0", {{-45, 2}, {110, 64}}, 48, text, TextAnchor::MiddleRight);
    ui::Label(d, "Unit", h.Text("kmh"), {{35, -14}, {50, 26}}, 18, look.art.ui.Colour("textDim"),
              TextAnchor::MiddleLeft);
    speedometer.GearText = ui::Label(d, "Gear", "", {{82, 0}, {56, 64}}, 36, h.Colour("drive"));

    GameObject& frameTime = ui::Node(hud, "FrameTime", {{0, 274}, {0, 0}});
    auto& readout = frameTime.AddComponent<kestrion::FrameTimeReadout>();
    engine::Image& panel = ui::Panel(frameTime, "Panel", {{0, 0}, {230, 36}}, h.Colour("hudPanel"));
    panel.raycastTarget = false;
    readout.Readout = ui::Label(panel.gameObject(), "Readout", "", {{0, 0}, {220, 34}}, 22, text);
    readout.Format = h.Text("frameTime");
    readout.Panel = panel.gameObject();
    panel.gameObject().SetActive(false);
    // Button and component sit on the parent node, which stays active, so hiding the panel does
    // not take away the toggle that shows it again.
    frameTime.AddComponent<engine::Button>().onClick.Bind(readout, "Toggle");
}

} // namespace scenes
