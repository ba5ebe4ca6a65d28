// What the main menu's builders share while the menu scene loads: its canvas, the painted art,
// the menu data and the controller the controls bind to.
#pragma once

#include "menu/MenuManager.h"
#include "scenes/SceneArt.h"
#include "scenes/menu/MenuData.h"

namespace scenes {

struct MenuUi {
    engine::GameObject& canvas;
    const SceneArt& art;
    const MenuData& data;
    kestrion::MenuManager& menu;
};

// Background, the three pages side by side with their scroll bar and tab bar, the top bar
// with coins and profile; the home and shop pages' content. The settings page is added to
// "Pages" by its own step.
void BuildMenuPages(const MenuUi& ui);
void BuildHomePage(const MenuUi& ui);
void BuildShopPage(const MenuUi& ui);
// The profile editor, the contact panel and the exit dialog, as overlays off screen.
void BuildProfileEditor(const MenuUi& ui);
void BuildMenuDialogs(const MenuUi& ui);
// The menu's panel animator: profile editor, map panel, exit, contact and the garage switch.
void BuildMenuAnimator(const MenuUi& ui);
// The garage's photo panel under canvas/GarageScreen, with the garage screen's animator.
void BuildGaragePhoto(const MenuUi& ui);

} // namespace scenes
