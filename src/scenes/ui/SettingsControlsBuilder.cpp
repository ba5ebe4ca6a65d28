// Settings layout: option groups on the right column (read first in Persian), switches and
// volume bars on the left. Each option is a frame image with a tinted icon and a caption.
#include "scenes/ui/SettingsControlsBuilder.h"

#include "scenes/ui/ProgrammerArt.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using kestrion::SettingMenu;
using kestrion::SettingsPage;

namespace {

// Centres of rows 580 wide: the right column spans x 10 to 590 and the left one -610 to -30.
constexpr float kRightColumn = 300, kLeftColumn = -320;
// Neighbouring options in a row are placed 150 apart, so a width of 140 leaves a gap of 10.
// Widening the buttons means respacing the x values in BuildSettingsControls.
constexpr Vector2 kOptionSize{140, 96};

// Holds only references, so it must not outlive the BuildSettingsControls call that makes it.
struct Builder {
    GameObject& page;
    SettingsPage& handlers;
    // Shares its name with the ui namespace. Before "::" the compiler looks only for namespaces
    // and types, so ui::Label still means the builder function while ui.Colour reads this member.
    const InterfaceData& ui;

    // The caption spans x 140 to 290, ending at the row's right edge. An option at x 50 ends at
    // 120, so the two stay 20 apart.
    void RowTitle(GameObject& row, const std::string& text) {
        ui::Label(row, "Caption", text, {{215, 0}, {150, 40}}, 22, ui.Colour("text"),
                  engine::TextAnchor::MiddleRight);
    }

    GameObject& Row(const char* name, float column, float y) {
        return ui::Node(page, name, {{column, y}, {580, 110}});
    }

    // One option: the button's image is the frame, its "Icon" child the label image.
    void Option(GameObject& row, const char* name, float x, const std::string& caption,
                std::shared_ptr<engine::Sprite> icon, const char* handler, int mode,
                Ref<engine::Image>& frame, Ref<engine::Image>& label) {
        // The empty label makes ui::Button skip its own "Label" child, so the {} label colour is
        // unused; the text goes into the "Caption" child below the icon. The mode travels as the
        // handler's argument and tells the options of one row apart.
        engine::Button& button =
            ui::Button(row, name, "", {{x, 0}, kOptionSize}, handlers.SettingDefultColor, {},
                       {&handlers, handler, mode});
        GameObject& go = button.gameObject();
        // The tint is read from the handler, so DefultColor has to be set before any option is
        // built.
        engine::Image& iconImage =
            ui::Picture(go, "Icon", {{0, 14}, {48, 48}}, std::move(icon), handlers.DefultColor);
        ui::Label(go, "Caption", caption, {{0, -30}, {kOptionSize.x, 30}}, 20, ui.Colour("text"));
        // ui::Button puts its background image on the button's own object, which is why the frame
        // is found there and not on a child.
        frame = go.GetComponent<engine::Image>();
        label = iconImage;
    }

    // An on/off pair in one place: "On" turns the setting off when pressed, "Off" turns it on.
    // Returns the "Off" button, the one that turns the setting on.
    engine::Button& Switch(GameObject& row, const char* handler, float x, Ref<GameObject>& on,
                           Ref<GameObject>& off) {
        // Both buttons share one place and one handler: "On" sends 0 and "Off" sends 1. Exactly
        // one of them should be active, otherwise they overlap.
        engine::Button& onButton =
            ui::Button(row, "On", ui.Text("on"), {{x, 12}, {150, 56}}, ui.Colour("switchOn"),
                       ui.Colour("text"), {&handlers, handler, 0});
        engine::Button& offButton =
            ui::Button(row, "Off", ui.Text("off"), {{x, 12}, {150, 56}}, ui.Colour("switchOff"),
                       ui.Colour("text"), {&handlers, handler, 1});
        // The scene shows every switch off until a restore says otherwise.
        onButton.gameObject().SetActive(false);
        // The handler is given the objects, not the buttons, so that it can swap the pair by
        // activating one and deactivating the other.
        on = onButton.gameObject();
        off = offButton.gameObject();
        return offButton;
    }

    // The bar sits under a switch in the same row: the switch covers y -16 to 40 and the bar -46
    // to -26, leaving 10 between them.
    engine::Slider& Volume(GameObject& row, const char* handler, int mode, float x, float minValue,
                           float maxValue, float value) {
        engine::Slider& slider =
            ui::Slider(row, "Slider", {{x, -36}, {300, 20}}, minValue, maxValue, value,
                       ui.Colour("sliderBack"), ui.Colour("sliderFill"));
        // Bound after the slider has its starting value, so building the page does not call the
        // handler.
        ui::OnChange(slider, {&handlers, handler, mode});
        return slider;
    }
};

} // namespace

void BuildSettingsControls(GameObject& page, SettingsPage& handlers, const SceneArt& art) {
    const InterfaceData& ui = art.ui;
    // The colours are copied first because Option reads SettingDefultColor and DefultColor back
    // from the handler for its frames and icons. Building an option earlier would use whatever the
    // handler held before.
    handlers.SelectColor = ui.SelectColor;
    handlers.DefultColor = ui.DefultColor;
    handlers.SettingColor = ui.SettingColor;
    handlers.SettingDefultColor = ui.SettingDefultColor;
    Builder b{page, handlers, ui};
    SettingsPage& h = handlers;

    ui::Label(page, "Title", ui.Text("settingsTitle"), {{0, 250}, {400, 50}}, 34,
              ui.Colour("accent"));

    GameObject& quality = b.Row("Quality", kRightColumn, 160);
    b.RowTitle(quality, ui.Text("quality"));
    // The argument is the quality level, 2 for high down to 0 for low, and the icon shows one bar
    // more than that. In each option the plain field receives the frame and the one ending in B
    // the icon. The leftmost button reaches 320 left of the row's centre, page x -20, which still
    // clears the left column's edge at -30.
    b.Option(quality, "High", -250, ui.Text("high"), art::QualityBars(3), "SetQuality", 2,
             h.HighImage, h.HighImageB);
    b.Option(quality, "Medium", -100, ui.Text("medium"), art::QualityBars(2), "SetQuality", 1,
             h.MedImage, h.MedImageB);
    b.Option(quality, "Low", 50, ui.Text("low"), art::QualityBars(1), "SetQuality", 0, h.LowImage,
             h.LowImageB);

    GameObject& controller = b.Row("Controller", kRightColumn, 40);
    b.RowTitle(controller, ui.Text("controller"));
    // Modes here are 2 for the wheel, 1 for tilt and 0 for buttons; they must agree with what
    // SetController expects, since nothing else identifies the option.
    b.Option(controller, "Wheel", -250, ui.Text("wheel"), art::SteeringWheel(), "SetController", 2,
             h.SteerController, h.SteerControllerB);
    b.Option(controller, "Tilt", -100, ui.Text("tilt"), art::TiltPhone(), "SetController", 1,
             h.AcceController, h.AcceControllerB);
    b.Option(controller, "Buttons", 50, ui.Text("buttons"), art::SteerButtons(), "SetController", 0,
             h.ButtonController, h.ButtonControllerB);

    GameObject& sensitivity = b.Row("Sensitivity", kRightColumn, -60);
    b.RowTitle(sensitivity, ui.Text("sensitivity"));
    // This row has no switch, so the bar alone uses the handler and its argument 0 distinguishes
    // nothing. It is centred at -100, under the middle of the option rows above.
    h.sensitivity = b.Volume(sensitivity, "SetSensitivity", 0, -100, 0.5f, 4.f, 2.f);

    GameObject& gearbox = b.Row("Gearbox", kRightColumn, -170);
    b.RowTitle(gearbox, ui.Text("gearbox"));
    // Two options at -175 and -25 have their midpoint at -100, the same as the rows with three.
    b.Option(gearbox, "Manual", -175, ui.Text("manual"), art::ManualGear(), "SetGear", 1,
             h.ManualImage, h.ManualImageB);
    b.Option(gearbox, "Automatic", -25, ui.Text("automatic"), art::AutomaticGear(), "SetGear", 0,
             h.AutomaticImage, h.AutomaticImageB);

    GameObject& sfx = b.Row("Sfx", kLeftColumn, 160);
    b.RowTitle(sfx, ui.Text("sfx"));
    // One handler serves the whole row and tells the controls apart by argument: 0 from "On", 1
    // from "Off" and 2 from the volume bar below. A new control on this handler needs a number of
    // its own.
    b.Switch(sfx, "SFX", -60, h.SfxOnImage, h.SfxOffImage);
    h.SFX_Slider = b.Volume(sfx, "SFX", 2, -60, 0, 1, 0.5f);

    GameObject& music = b.Row("Music", kLeftColumn, 40);
    b.RowTitle(music, ui.Text("music"));
    // The music row's handler and fields are named Sound; the effects row above uses SFX. The
    // arguments 0, 1 and 2 work the same way in both.
    b.Switch(music, "Sound", -60, h.SoundOnImage, h.SoundOffImage);
    h.Sound_Slider = b.Volume(music, "Sound", 2, -60, 0, 1, 0.2f);

    GameObject& effect = b.Row("Effect", kLeftColumn, -70);
    b.RowTitle(effect, ui.Text("effect"));
    b.Switch(effect, "ScreenEffect", -60, h.EffectOnImage, h.EffectOffImage);

    GameObject& vibration = b.Row("Vibration", kLeftColumn, -170);
    b.RowTitle(vibration, ui.Text("vibration"));
    // Turning vibration on gives a shake, so the player feels what was switched on.
    engine::Button& turnOn =
        b.Switch(vibration, "VibreationSet", -60, h.VibrateeOnImage, h.VibrateeOffImage);
    // A second binding on the same button, next to the VibreationSet call with 1 made in Switch.
    // Only "Off" gets it, so turning vibration off gives no shake.
    turnOn.onClick.Bind(handlers, "Vibrate", ui.vibrateButtonMs);
}

SettingMenu& BuildInLevelSettings(GameObject& canvas, GameObject& tab, const SceneArt& art,
                                  const InLevelSounds& sounds) {
    // The component has an empty node of its own because the tab can be hidden while the settings
    // must stay live. Only the visible controls go on the tab.
    auto& settings =
        ui::Node(canvas, "InLevelSettings", {{0, 0}, {0, 0}}).AddComponent<kestrion::SettingMenu>();
    BuildSettingsControls(tab, settings, art);
    settings.GPmusic = sounds.music;
    settings.BackMusic1 = sounds.ambience1;
    settings.BackMusic2 = sounds.ambience2;
    // The driving interface must be built before this call for its gear panels to be found. In a
    // canvas without them both panel fields stay unset.
    if (engine::Transform* gears = canvas.transform().Find("Hud/Controls/Gears")) {
        settings.AutoGearPanel = &gears->Find("Automatic")->gameObject();
        settings.ManalGearPanel = &gears->Find("Manual")->gameObject();
    }
    return settings;
}

} // namespace scenes
