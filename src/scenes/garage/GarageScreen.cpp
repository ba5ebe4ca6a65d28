// The garage screen's build step.
#include "scenes/garage/GarageScreen.h"

#include "scenes/garage/BodyKitMenusBuilder.h"
#include "scenes/garage/DecalMenusBuilder.h"
#include "scenes/garage/GarageData.h"
#include "scenes/garage/GarageUi.h"
#include "scenes/garage/PaintMenusBuilder.h"
#include "scenes/garage/PlateMenuBuilder.h"
#include "scenes/garage/TuningMenusBuilder.h"

namespace scenes {

// Builds the garage screen in a fixed order: the interface first, then the menus placed in it,
// then the animator, which finds its layers among the finished menus. The local data must outlive
// ui, which refers to it.
void BuildGarageScreen(const MenuUi& m) {
    GarageData data = LoadGarageData(m.canvas.engine());
    GarageUi ui = BuildGarageInterface(m.canvas, m.menu, m.art, data);
    BuildTuningMenus(ui);
    BuildBodyKitMenus(ui);
    BuildPaintMenus(ui);
    BuildDecalMenus(ui);
    BuildPlateMenu(ui);
    BuildGarageAnimator(ui);
}

} // namespace scenes
