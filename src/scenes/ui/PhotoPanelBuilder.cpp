// Photo panel layout: sliders on the left, the shutter on the right, filters along the bottom,
// the preview in the middle.
#include "scenes/ui/PhotoPanelBuilder.h"

#include "platform/audio/AudioClips.h"
#include "platform/engine/Engine.h"
#include "scenes/menu/MenuArt.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::GameObject;

namespace {

// A captioned slider on a plate of its own, so hiding the plate hides both and the caption
// reads over a bright sky as well as over dark ground.
engine::Slider& CaptionedSlider(GameObject& parent, const InterfaceData& look, const char* name,
                                const std::string& caption, float y, float minValue, float maxValue,
                                float value, const ui::Call& call) {
    // The plate takes the caller's name and the slider sits under it as "Slider", so the plate is
    // one step up from the slider this returns. BuildPhotoPanel relies on that parent link when it
    // hands the plates to the screenshot manager.
    engine::Image& plate =
        ui::Panel(parent, name, {{-470, y}, {320, 80}}, look.Colour("captionPlate"));
    // The plate is only a backdrop: it takes no touches, so a press beside the slider is not
    // caught by it.
    plate.raycastTarget = false;
    GameObject& node = plate.gameObject();
    ui::Label(node, "Caption", caption, {{0, 20}, {300, 36}}, 22, look.Colour("text"),
              engine::TextAnchor::MiddleRight);
    engine::Slider& slider =
        ui::Slider(node, "Slider", {{0, -18}, {300, 22}}, minValue, maxValue, value,
                   look.Colour("sliderBack"), look.Colour("sliderFill"));
    ui::OnChange(slider, call);
    return slider;
}

} // namespace

// Controls are bound to their handlers by name, so the compiler does not check the strings. The
// host tells its controls apart by the number passed to PhotoGraphiManager: 1 back, 3 close the
// preview, 4 steering, 5 dark border, 6 blend.
PhotoPanel BuildPhotoPanel(GameObject& parent, const SceneArt& art, const MenuData& data,
                           engine::Component& host, bool inGarage) {
    const InterfaceData& look = art.ui;
    const engine::Color text = look.Colour("text"), light = look.Colour("panelLight");
    GameObject& root = ui::FillNode(parent, "PhotoPanel");

    // The border's starting alpha of 0.5 matches the dark slider's starting value below; change
    // the two together, or the slider will not show the border's real state until it is moved.
    engine::Image& border =
        ui::Picture(root, "DarkBorder", {{0, 0}, {1280, 720}}, art::DarkBorder(), {0, 0, 0, 0.5f});
    // The manager sits on the panel's root and starts without its references; the rest of the
    // function fills them in as each part is built.
    auto& shots = root.AddComponent<kestrion::ScreenShotManager>();
    shots.IsMenu = inGarage;

    GameObject& sliders = ui::Node(root, "Sliders", {{0, 0}, {1280, 720}});
    engine::Slider& dark = CaptionedSlider(sliders, look, "DarkSlider", data.Text("darkBorder"),
                                           150, 0, 1, 0.5f, {&host, "PhotoGraphiManager", 5});
    engine::Slider& blend = CaptionedSlider(sliders, look, "AmplySlide", data.Text("blend"), 50, 0,
                                            1, 0.5f, {&host, "PhotoGraphiManager", 6});
    // The manager gets the plates, not the bare sliders, so switching one off takes its caption
    // along.
    shots.DarkSlider = dark.transform().parent()->gameObject();
    shots.AmplySlide = blend.transform().parent()->gameObject();
    engine::Slider* steer = nullptr;
    if (inGarage) {
        // The range is even about zero, so the slider starts in the middle with the wheels
        // straight. Outside the garage the pointer stays null and the manager's SteerSlider is
        // left unset.
        steer = &CaptionedSlider(sliders, look, "SteerSlider", data.Text("steer"), -50, -35, 35, 0,
                                 {&host, "PhotoGraphiManager", 4});
        shots.SteerSlider = steer->transform().parent()->gameObject();
    }

    GameObject& filters = ui::Node(root, "Efects", {{0, -305}, {1000, 80}});
    const int filterCount = static_cast<int>(data.filters.size());
    for (int i = 0; i < filterCount; ++i) {
        // Centres the row on x = 0 with the first filter at the right: with five filters, the
        // first lands at (2 - 0) * 120 = 240 and the last at -240. Eight buttons span 940 of the
        // row's 1000 units; a ninth would reach past it.
        const float x = (static_cast<float>(filterCount - 1) * 0.5f - static_cast<float>(i)) * 120;
        engine::Color swatch = data.filters[i].tint;
        // The button shows its filter's tint at 45% brightness, and opaque whatever alpha the tint
        // carries.
        swatch = {swatch.r * 0.45f, swatch.g * 0.45f, swatch.b * 0.45f, 1};
        // The label counts from 1, but the handler receives the index from 0 into data.filters.
        ui::Button(filters, "Filter" + std::to_string(i), std::to_string(i + 1),
                   {{x, 0}, {100, 64}}, swatch, text, {&host, "Photographi", i});
    }
    shots.Efects = filters;

    shots.SShotBtn = ui::Button(root, "ShutterButton", data.Text("photo"), {{540, 0}, {150, 150}},
                                look.Colour("accent"), text, {&shots, "ScreenShoting", {}})
                         .gameObject();
    shots.BackBtn = ui::Button(root, "BackButton", look.Text("back"), {{540, 310}, {180, 60}},
                               light, text, {&host, "PhotoGraphiManager", 1})
                        .gameObject();

    // The logo marks the picture only: shown while it is taken.
    GameObject& logo = ui::Node(root, "GameLogo", {{-480, -300}, {300, 80}});
    ui::Picture(logo, "Emblem", {{-110, 0}, {64, 64}}, art::LogoEmblem(), look.Colour("accent"));
    ui::Label(logo, "Name", "KESTRION", {{40, 0}, {220, 60}}, 34, text,
              engine::TextAnchor::MiddleLeft);
    logo.SetActive(false);
    shots.GameLogo = logo;

    GameObject& preview =
        ui::Panel(root, "Preview", {{0, 30}, {780, 540}}, look.Colour("panelSolid")).gameObject();
    // The picture has no sprite yet. Its 720 by 405 frame is 16:9, like the 1280 by 720 panel, so
    // a full-screen shot fits without stretching.
    shots.PrevewImage = ui::Picture(preview, "Picture", {{0, 45}, {720, 405}}, nullptr);
    GameObject& actions = ui::Node(preview, "Buttons", {{0, -215}, {760, 70}});
    ui::Button(actions, "SaveButton", data.Text("save"), {{240, 0}, {200, 60}},
               look.Colour("accent"), text, {&shots, "SaveScreenShot", {}});
    ui::Button(actions, "DeleteButton", data.Text("delete"), {{0, 0}, {200, 60}},
               look.Colour("switchOff"), text, {&shots, "DeleteScreenShot", {}});
    ui::Button(actions, "ShareButton", data.Text("share"), {{-240, 0}, {200, 60}}, light, text,
               {&shots, "ScreenSharing", {}});
    if (inGarage)
        ui::Button(preview, "CloseButton", data.Text("close"), {{300, 240}, {140, 50}}, light, text,
                   {&host, "PhotoGraphiManager", 3});
    // Hidden only after its children are built; the manager keeps the reference through which it
    // can be shown.
    preview.SetActive(false);
    shots.ScreenShotprev = preview;

    GameObject& dialog =
        ui::Panel(root, "SaveDialog", {{0, -200}, {980, 80}}, {0, 0, 0, 0.8f}).gameObject();
    shots.SaveDialogText = ui::Label(dialog, "Text", "", {{0, 0}, {960, 70}}, 26, text);
    dialog.SetActive(false);
    shots.SaveDialogObj = dialog;

    engine::Engine& engine = parent.engine();
    auto& shutter = root.CreateChild("ShutterSound").AddComponent<engine::AudioSource>();
    shutter.clip = engine.Service<engine::AudioClips>().Get(engine::Sound::ShutterClick);
    shots.shutterSound = shutter;
    const auto& app = engine.application();
    // A screenshot folder set by the application wins; when it is empty, pictures go to
    // Pictures/Kestrion under the persistent data path. The folder is neither created nor checked
    // here.
    shots.androidStoragePath =
        (app.screenshotFolder.empty() ? app.persistentDataPath / "Pictures" / "Kestrion"
                                      : app.screenshotFolder)
            .string();
    shots.ShareText = data.ShareText();
    shots.MoveFailedText = data.Text("moveFailed");
    // The result refers to objects owned by the scene, so it must not be used after the panel is
    // destroyed. Its steering slider is null outside the garage and needs a check.
    return {root, shots, dark, blend, steer, border};
}

} // namespace scenes
