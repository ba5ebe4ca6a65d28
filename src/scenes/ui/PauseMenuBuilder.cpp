// Pause menu layout: the profile and coins along the top with the two tabs between them; the
// pause tab's buttons in a grid with the contact links below; the photo panel over the screen.
#include "scenes/ui/PauseMenuBuilder.h"

#include "flow/GamePlayMAnager.h"
#include "foundation/RotateSpace.h"
#include "platform/engine/Engine.h"
#include "platform/physics/ScreenCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/VehicleCamera.h"
#include "scenes/menu/MenuArt.h"
#include "scenes/menu/OverlayKit.h"
#include "scenes/ui/PhotoPanelBuilder.h"
#include "scenes/ui/ProgrammerArt.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::GameObject;

namespace {

// The scene's vehicle camera, among the roots of the scene being built.
vehicle::VehicleCamera* SceneCamera(engine::Scene& scene) {
    // Stops at the first match and gives null if there is none; BuildPauseMenu then leaves out the
    // grading and orbit set-up.
    for (GameObject* root : scene.roots())
        if (auto* camera = root->GetComponentInChildren<vehicle::VehicleCamera>(true))
            return camera;
    return nullptr;
}

} // namespace

// Creates the menu component first, then builds each part of the menu and stores its references in
// that component. The scene's vehicle camera should already exist, or photo mode gets no camera
// from here.
PauseParts BuildPauseMenu(const PauseSetup& s) {
    const InterfaceData& look = s.art.ui;
    const MenuData& data = s.data;
    const engine::Color text = look.Colour("text"), light = look.Colour("panelLight");

    auto& pause = s.canvas.AddComponent<kestrion::PauseManu>();
    // A missing level controller is what marks free roam; there is no separate flag in the setup.
    pause.IsFreeRoam = s.level == nullptr;
    pause.Gpmanager = s.level;
    pause.FRManager = s.freeRoam;
    pause.Drone = s.drone;
    pause.TelegramLink = data.links.telegram;
    pause.InstagramLink = data.links.instagram;
    pause.ContactEmail = data.links.contactEmail;
    // Keeps the order of the data, so index i in the component is picture i there; the same index
    // also goes into drawing the picture.
    for (size_t i = 0; i < data.pictures.size(); ++i)
        pause.ProfileImages.push_back(art::ProfilePicture(data.pictures[i], static_cast<int>(i)));
    for (const PhotoFilter& filter : data.filters)
        pause.EffectTextures.push_back(art::FilterLookup(filter));
    pause.GameUiMenu = s.drivingInterface;
    pause.EnableTextColor = look.Colour("text");
    pause.DisableTextColor = look.Colour("textDim");

    // The pause button opens the menu; a key or pad button made to press it closes it again
    // (the open menu covers the button from the pointer).
    GameObject& buttonParent = s.drivingInterface ? *s.drivingInterface : s.canvas;
    // Without a driving interface the button goes straight onto the canvas. Under the interface,
    // it disappears whenever that is hidden.
    pause.PauseButton = ui::Button(buttonParent, "PauseButton", data.Text("pause"), s.pauseButton,
                                   look.Colour("panelLight"), text, {&pause, "TogglePauseMenu", {}})
                            .gameObject();

    ui::Overlay menu =
        ui::MakeOverlay(s.canvas, "PauseMenu", {{0, -20}, {1240, 660}}, look.Colour("panelSolid"));
    menu.root.GetComponent<engine::RectTransform>()->anchoredPosition = {};
    menu.root.SetActive(false);
    pause.PauseMenu = menu.root;
    GameObject& panel = menu.panel;

    // Top row: profile on the right, coins on the left, the tabs between.
    GameObject& header = ui::Node(panel, "Header", {{0, 280}, {1240, 80}});
    pause.ProfileImage = ui::Picture(header, "ProfileImage", {{560, 0}, {64, 64}}, art::Flat());
    pause.UserName = ui::Label(header, "UserName", "", {{380, 0}, {280, 50}}, 28, text,
                               engine::TextAnchor::MiddleRight);
    pause.UserName->fitToRect = true; // a long name shrinks rather than run under the tabs
    ui::Picture(header, "CoinIcon", {{-560, 0}, {48, 48}}, s.art.coin);
    pause.CoinValue = ui::Label(header, "CoinValue", "0", {{-420, 0}, {200, 50}}, 30,
                                look.Colour("coin"), engine::TextAnchor::MiddleLeft);
    pause.TabBtnEnableSprite = art::Flat();
    // White at 35 percent opacity, the counterpart of the flat sprite above.
    pause.TabBtnDisableSprite =
        std::make_shared<engine::Sprite>("TabOff", nullptr, engine::Color{1, 1, 1, 0.35f});
    // The last two members point at fields of the menu component, so a single loop can create both
    // tabs and still store each image and caption in its own field.
    struct Tab {
        const char* name;
        std::string label;
        float x;
        int id;
        engine::Ref<engine::Image>* button;
        engine::Ref<engine::Text>* caption;
    };
    // The ids 0 and 1 are the arguments of TabButtonAction. The pause tab comes first and sits on
    // the right, at 120.
    for (Tab t : {Tab{"StopTab", data.Text("pause"), 120, 0, &pause.StopTabBtn, &pause.StopTabText},
                  Tab{"SettingTab", look.Text("settingsTitle"), -120, 1, &pause.SettingTabBtn,
                      &pause.SettingTabText}}) {
        // Created with an empty caption; the visible label is added separately below, so that its
        // reference can be kept in the component.
        engine::Button& b =
            ui::Button(header, t.name, "", {{t.x, 0}, {220, 60}}, look.Colour("accent"), {},
                       {&pause, "TabButtonAction", t.id});
        *t.button = b.gameObject().GetComponent<engine::Image>();
        *t.caption = ui::Label(b.gameObject(), "Label", t.label, {{0, 0}, {220, 60}}, 28, text);
    }

    GameObject& stop = ui::Node(panel, "StopMenuPanel", {{0, -40}, {1240, 570}});
    pause.StopMenuPanel = stop;
    // One table row per button. The label is a key into the menu texts, and the call may be empty
    // when the click needs more than one handler.
    struct Action {
        const char* name;
        const char* label;
        engine::Vector2 at;
        engine::Color color;
        ui::Call call;
    };
    // A grid of two by two: centres at 230 and -230 with buttons 420 wide leave 40 between the
    // columns, and rows 120 apart with a height of 96 leave 24.
    for (const Action& a :
         {Action{"ResumeButton",
                 "resume",
                 {230, 130},
                 look.Colour("accent"),
                 {&pause, "OpenPauseMenu", 1}},
          Action{"PhotoButton", "photo", {-230, 130}, light, {&pause, "PhotoGraphiManager", 0}},
          Action{"RestartButton", "restart", {230, 10}, light, {&s.loader, "Restart", {}}},
          Action{"LeaveButton", "leave", {-230, 10}, light, {}}}) {
        engine::Button& b =
            ui::Button(stop, a.name, data.Text(a.label), {a.at, {420, 96}}, a.color, text, a.call);
        // Leaving needs several handlers, which the table's single call cannot hold, so they are
        // bound here. The name is turned into a string to compare the text and not the pointers.
        if (std::string(a.name) == "LeaveButton") {
            // The target is dereferenced only when there is a handler to bind, so it may be null
            // as long as the list is empty.
            for (const std::string& handler : s.leaveHandlers)
                b.onClick.Bind(*s.leaveTarget, handler);
            // Bound last, after the caller's own leave handlers; keep it there, so that those come
            // before the scene change in the list.
            b.onClick.Bind(s.loader, "LoadScreen", 1);
        }
    }
    GameObject& contact = ui::Node(stop, "Contact", {{0, -150}, {1000, 70}});
    struct Link {
        const char* name;
        const char* label;
        float x;
        int id;
    };
    // The id picks the action in PauseMenuManager and does not follow the order on screen, which
    // is 1, 0, 2 from right to left. Reordering the buttons must leave each id with its name.
    for (Link l : {Link{"TelegramButton", "telegram", 300, 1}, Link{"EmailButton", "email", 0, 0},
                   Link{"InstagramButton", "instagram", -300, 2}})
        ui::Button(contact, l.name, data.Text(l.label), {{l.x, 0}, {260, 60}}, look.Colour("panel"),
                   text, {&pause, "PauseMenuManager", l.id});

    // Only an empty, hidden container at this point; it is returned to the caller, who can fill
    // it.
    GameObject& settings = ui::Node(panel, "SettingMenuPanel", {{0, -40}, {1240, 570}});
    settings.SetActive(false);
    pause.SettingMenuPanel = settings;
    // Uses the same handler as a press on the pause tab, so the first state matches a later one.
    // It runs after both tabs, their sprites and colours and both panels have been stored in the
    // component.
    pause.TabButtonAction(0);

    // The picture's look and photo mode's orbit view on the scene camera, off until photo mode.
    if (vehicle::VehicleCamera* camera = SceneCamera(s.canvas.scene())) {
        // The component's camera, grading and orbit references are set only in this branch, so
        // without a vehicle camera they keep their initial values.
        pause.RCCCam = camera;
        auto& grading = camera->gameObject().AddComponent<engine::ColorGrading>();
        // Grading is added to the camera that also draws normal driving, so it has to start
        // switched off; the orbit below is handled likewise.
        grading.SetEnabled(false);
        pause.Amply = grading;
        auto& orbit = camera->gameObject().AddComponent<kestrion::PhotoOrbitCamera>();
        orbit.RCCCam = camera;
        orbit.SetEnabled(false);
        pause.PhotoOrbit = orbit;
    }
    PhotoPanel photo = BuildPhotoPanel(s.canvas, s.art, data, pause, false);
    // The open middle of the panel, between the sliders, the shutter and the filters.
    GameObject& area = photo.root.CreateChild("RotateSpace");
    area.tag = kestrion::kRotateSpaceTag;
    area.AddComponent<engine::ScreenCollider2D>().rect = {340, 110, 740, 540};
    // Hidden only after its rotate area has been added, so the whole photo panel, area included,
    // starts out inactive.
    photo.root.SetActive(false);
    pause.PhotoGraphiMenu = photo.root;
    // The panel's sliders and border go to the component one by one, because BuildPhotoPanel
    // returns them instead of leaving them for a lookup by name.
    pause.DarkSlider = photo.darkSlider;
    pause.AmplySlide = photo.blendSlider;
    pause.DarkBoder = photo.darkBorder;
    return {pause, settings};
}

} // namespace scenes
