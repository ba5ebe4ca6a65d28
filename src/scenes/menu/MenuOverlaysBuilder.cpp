// The menu's overlays: the profile editor, the contact panel and the exit dialog, each off
// screen until the menu's animator slides it in; the map panel's close button; the animator.
#include "platform/anim/AnimatorPresets.h"
#include "platform/engine/GameObject.h"
#include "scenes/menu/MenuUi.h"
#include "scenes/menu/OverlayKit.h"
#include "scenes/ui/ProgrammerArt.h"

namespace scenes {

using engine::GameObject;

namespace {

// Centre positions for the map panel's slide. Hidden lies 760 below shown, more than the 720-high
// screen, so the panel clears the view completely.
constexpr engine::Vector2 kMapShown{0, -40}, kMapHidden{0, -800};

// The image on the button's own object. The lookup result is dereferenced unchecked, so pass only
// buttons that carry an Image there.
engine::Image& ButtonImage(engine::Button& button) {
    return *button.gameObject().GetComponent<engine::Image>();
}

} // namespace

// Besides laying out the editor, this fills the menu's references to its controls: the current
// picture, the name field and its text, the three alignment images. The menu's ProfileImages must
// be loaded first, since one choice is made per entry; an empty list leaves the row bare.
void BuildProfileEditor(const MenuUi& m) {
    const InterfaceData& look = m.art.ui;
    kestrion::MenuManager& menu = m.menu;
    const engine::Color text = look.Colour("text"), light = look.Colour("panelLight");
    ui::Overlay editor = ui::MakeOverlay(m.canvas, "ProfileEditor", {{0, -10}, {820, 600}},
                                         look.Colour("panelSolid"));
    GameObject& panel = editor.panel;
    ui::Label(panel, "Title", m.data.Text("editProfile"), {{0, 255}, {500, 50}}, 32,
              look.Colour("accent"));

    menu.CurrentImage = ui::Picture(panel, "CurrentImage", {{290, 150}, {150, 150}}, art::Flat());
    engine::Image& fieldBack =
        ui::Panel(panel, "NameField", {{-70, 150}, {520, 66}}, look.Colour("sliderBack"));
    // The input component goes on the field's background, while the typed text is drawn by a child
    // label. That one label is shared: the field writes it and the menu refers to it as
    // NameInputText.
    auto& field = fieldBack.gameObject().AddComponent<engine::InputField>();
    field.characterLimit = m.data.nameCharacterLimit;
    menu.NameInputText = ui::Label(fieldBack.gameObject(), "Text", "", {{0, 0}, {500, 66}}, 30,
                                   text, engine::TextAnchor::MiddleLeft);
    field.textComponent = menu.NameInputText;
    menu.UserName = field;

    GameObject& pictures = ui::Node(panel, "Pictures", {{0, 0}, {780, 100}});
    const int count = static_cast<int>(menu.ProfileImages.size());
    for (int i = 0; i < count; ++i) {
        // Centres the row and runs it right to left at a pitch of 110. With four pictures, index 0
        // lands at (1.5 - 0) * 110 = 165, then 55, -55 and -165. Buttons 96 wide leave gaps of 14;
        // seven span 756 and fit the 780 row, eight would not.
        const float x = (static_cast<float>(count - 1) * 0.5f - static_cast<float>(i)) * 110.f;
        // The argument is the same index that picks the picture below, so ProfileChange receives a
        // position in ProfileImages whatever the order on screen.
        engine::Button& choice =
            ui::Button(pictures, "Picture" + std::to_string(i), "", {{x, 0}, {96, 96}}, light, {},
                       {&menu, "ProfileChange", i});
        ui::Picture(choice.gameObject(), "Image", {{0, 0}, {86, 86}}, menu.ProfileImages[i]);
    }

    GameObject& alignment = ui::Node(panel, "Alignment", {{0, -125}, {780, 70}});
    ui::Label(alignment, "Caption", m.data.Text("alignment"), {{300, 0}, {180, 50}}, 24, text,
              engine::TextAnchor::MiddleRight);
    // One alignment button. The mode is the argument ProfileAlignment receives, and field says
    // which of the menu's references gets the button's image.
    struct Choice {
        const char* name;
        const char* label;
        float x;
        int mode;
        engine::Ref<engine::Image>* field;
    };
    for (Choice c : {Choice{"Right", "alignRight", 110, 3, &menu.AlignmentRightBtn},
                     Choice{"Centre", "alignCentre", -50, 2, &menu.AlignmentMiddleBtn},
                     Choice{"Left", "alignLeft", -210, 1, &menu.AlignmentLeftBtn}}) {
        engine::Button& b =
            ui::Button(alignment, c.name, m.data.Text(c.label), {{c.x, 0}, {140, 56}}, light,
                       look.Colour("background"), {&menu, "ProfileAlignment", c.mode});
        *c.field = ButtonImage(b);
    }

    // ProfileManager tells its callers apart by number: 0 here saves, 2 closes, and the top bar's
    // profile button sends 4 to open.
    ui::Button(panel, "SaveButton", m.data.Text("save"), {{150, -235}, {240, 64}},
               look.Colour("accent"), text, {&menu, "ProfileManager", 0});
    ui::Button(panel, "CloseButton", m.data.Text("close"), {{-150, -235}, {240, 64}}, light, text,
               {&menu, "ProfileManager", 2});
}

void BuildMenuDialogs(const MenuUi& m) {
    const InterfaceData& look = m.art.ui;
    kestrion::MenuManager& menu = m.menu;
    const engine::Color text = look.Colour("text"), light = look.Colour("panelLight");

    // The map panel covers the home page whole and closes back to it.
    if (engine::Transform* map = m.canvas.transform().Find("LevelMap/MapPanel")) {
        // Reached only when LevelMap/MapPanel already stands under the canvas; otherwise the panel
        // gets no close button and the dialogs below are still built. The panel must carry an
        // Image.
        map->gameObject().GetComponent<engine::Image>()->color = look.Colour("panelSolid");
        ui::Button(map->gameObject(), "CloseButton", m.data.Text("close"), {{-520, 270}, {160, 56}},
                   light, text, {&menu, "MapManager", 1});
    }

    ui::Overlay contact =
        ui::MakeOverlay(m.canvas, "ContactPanel", {{0, 0}, {660, 440}}, look.Colour("panelSolid"));
    ui::Label(contact.panel, "Title", m.data.Text("contact"), {{0, 170}, {500, 50}}, 32,
              look.Colour("accent"));
    // The mode is ContactUs's argument. Links start at 2 because the home page's contact button
    // sends 0 and this panel's close button sends 1.
    struct Link {
        const char* name;
        const char* label;
        float y;
        int mode;
    };
    for (Link l : {Link{"TelegramButton", "telegram", 85, 2}, Link{"EmailButton", "email", 0, 3},
                   Link{"InstagramButton", "instagram", -85, 4}})
        ui::Button(contact.panel, l.name, m.data.Text(l.label), {{0, l.y}, {420, 66}}, light, text,
                   {&menu, "ContactUs", l.mode});
    ui::Button(contact.panel, "CloseButton", m.data.Text("close"), {{0, -175}, {240, 60}},
               look.Colour("panel"), text, {&menu, "ContactUs", 1});

    ui::Overlay exit =
        ui::MakeOverlay(m.canvas, "ExitDialog", {{0, 0}, {620, 300}}, look.Colour("panelSolid"));
    ui::Label(exit.panel, "Question", m.data.Text("exitQuestion"), {{0, 60}, {560, 60}}, 32, text);
    // The exit dialog's answers share one handler with the home page's exit button: 0 asks, 1 is
    // no, 2 is yes.
    ui::Button(exit.panel, "YesButton", m.data.Text("yes"), {{140, -70}, {220, 66}},
               look.Colour("accent"), text, {&menu, "ExitFromGame", 2});
    ui::Button(exit.panel, "NoButton", m.data.Text("no"), {{-140, -70}, {220, 66}}, light, text,
               {&menu, "ExitFromGame", 1});
}

// Call this after BuildMenuPages: the garage layer looks up the frame's parts and reads their
// positions, and it dereferences each result directly.
void BuildMenuAnimator(const MenuUi& m) {
    using engine::PanelSwitch;
    namespace motion = engine::panel_motion;
    auto controller = std::make_shared<engine::AnimatorController>();
    const float seconds = 0.3f;
    // One sliding panel. The intro and extro are the parameter names that bring it in and send it
    // out; the path starts from the canvas, which carries the animator.
    struct Layer {
        const char* name;
        const char* intro;
        const char* extro;
        const char* path;
        engine::Vector2 hidden, shown;
    };
    // The three overlays use the same hidden position that MakeOverlay gives their roots, so each
    // layer's resting state agrees with where the overlay was built.
    for (Layer l :
         {Layer{"Profile",
                "ProfileMenuIntro",
                "ProfileMenuExtro",
                "ProfileEditor",
                ui::kOverlayHidden,
                {0, 0}},
          Layer{"Map", "MapMenuIntro", "MapMenuExtro", "LevelMap/MapPanel", kMapHidden, kMapShown},
          Layer{"Exit", "ExitMenuIntro", "ExitMenuExtro", "ExitDialog", ui::kOverlayHidden, {0, 0}},
          Layer{"Contact",
                "ContactusMenuIntro",
                "ContactusMenuExtro",
                "ContactPanel",
                ui::kOverlayHidden,
                {0, 0}}})
        engine::AddPanelLayer(*controller, l.name, PanelSwitch::BoolPair(l.intro, l.extro),
                              motion::Slide(l.path, l.hidden, l.shown), seconds);

    // In the garage the menu's own screen drops away below, leaving the top bar. Only the
    // height moves: the pages' sideways place belongs to their scroll bar.
    std::vector<engine::PanelTween> away;
    for (const char* path : {"Background", "Pages", "PageScroll", "TabBar"}) {
        auto* rect =
            m.canvas.transform().Find(path)->gameObject().GetComponent<engine::RectTransform>();
        // The height is read from the built layout, so each part leaves from its own place: the
        // scroll bar at -285 goes to -1085, the tab bar at -325 to -1125. It is read once, so a
        // part moved later would still return to the old height.
        const float y = rect->anchoredPosition.y;
        // The ends are reversed compared with the panels above: the first is the normal place and
        // the second is off screen. Channel 1 is the height. Keeping the other channel would drive
        // x to 0 and pull the pages back to home while the scroll bar stands elsewhere.
        for (const engine::PanelTween& t : motion::Slide(path, {0, y}, {0, y - 800}))
            if (t.target.channel == 1) away.push_back(t);
    }
    engine::AddPanelLayer(*controller, "Garage",
                          PanelSwitch::BoolPair("TogarageButton", "GarageToMenuButton"), away,
                          seconds);

    auto& animator = m.canvas.AddComponent<engine::Animator>();
    animator.SetController(controller);
    m.menu.FirstmenuAnim = animator;
}

} // namespace scenes
