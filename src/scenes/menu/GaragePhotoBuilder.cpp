// The garage's photo panel and the garage screen's animator: "PhotoGraphiMenu" 2 slides the
// panel in, 3 out; "SportiDefaultAnim" is the garage's own parameter, declared here so the
// garage builder adds its motion to the same animator. The garage's camera builder sets the
// menu's colour-grading effect (`Amply`).
#include "platform/anim/AnimatorPresets.h"
#include "platform/engine/GameObject.h"
#include "scenes/menu/MenuUi.h"
#include "scenes/menu/OverlayKit.h"
#include "scenes/ui/PhotoPanelBuilder.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

void BuildGaragePhoto(const MenuUi& m) {
    kestrion::MenuManager& menu = m.menu;
    engine::GameObject& screen = ui::FillNode(m.canvas, "GarageScreen");
    PhotoPanel photo = BuildPhotoPanel(screen, m.art, m.data, menu, true);
    photo.root.GetComponent<engine::RectTransform>()->anchoredPosition = ui::kOverlayHidden;
    menu.SteerSlider = photo.steerSlider;
    menu.DarkSlider = photo.darkSlider;
    menu.AmplySlide = photo.blendSlider;
    menu.DarkBoder = photo.darkBorder;
    menu.ScreenShotprev = photo.shots.ScreenShotprev;

    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AddPanelLayer(*controller, "Photo", engine::PanelSwitch::Int("PhotoGraphiMenu", 2, 3),
                          engine::panel_motion::Slide("PhotoPanel", ui::kOverlayHidden, {0, 0}),
                          0.3f);
    engine::AddPanelLayer(*controller, "Garage",
                          engine::PanelSwitch::Int("SportiDefaultAnim", 2, 3), {}, 0.3f);
    auto& animator = screen.AddComponent<engine::Animator>();
    animator.SetController(controller);
    menu.SportAnim = animator;
}

} // namespace scenes
