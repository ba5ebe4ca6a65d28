// The main menu: what it registers for scenes and scripts, its scene start in the menu's order,
// and Escape going back one panel.
#include "menu/MenuManager.h"

#include "flow/LevelManager.h"
#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

// Scenes, scripts and CallByName find members by these strings, so the odd spellings are part of
// the contract. Renaming a string breaks whatever refers to it, even though the code still
// compiles.
KES_REFLECT(MenuManager) {
    t.Field("Shop", &MenuManager::Shop);
    t.Field("Home", &MenuManager::Home);
    t.Field("Setting", &MenuManager::Setting);
    t.Field("SCRBarr", &MenuManager::SCRBarr);
    t.Field("ShopTxt", &MenuManager::ShopTxt);
    t.Field("HomeTxt", &MenuManager::HomeTxt);
    t.Field("SettingTxt", &MenuManager::SettingTxt);
    t.Field("FirstmenuAnim", &MenuManager::FirstmenuAnim);
    t.Field("SportAnim", &MenuManager::SportAnim);
    t.Field("CoinTxt", &MenuManager::CoinTxt);
    t.Field("MenuMusic", &MenuManager::MenuMusic);
    t.Field("PlayerName", &MenuManager::PlayerName);
    t.Field("UserName", &MenuManager::UserName);
    t.Field("NameInputText", &MenuManager::NameInputText);
    t.Field("ProfileImages", &MenuManager::ProfileImages);
    t.Field("ProfileImage", &MenuManager::ProfileImage);
    t.Field("CurrentImage", &MenuManager::CurrentImage);
    t.Field("ProfImageId", &MenuManager::ProfImageId);
    t.Field("AlignmentLeftBtn", &MenuManager::AlignmentLeftBtn);
    t.Field("AlignmentMiddleBtn", &MenuManager::AlignmentMiddleBtn);
    t.Field("AlignmentRightBtn", &MenuManager::AlignmentRightBtn);
    t.Field("Garage", &MenuManager::Garage);
    t.Field("Cars", &MenuManager::Cars);
    t.Field("GameCars", &MenuManager::GameCars);
    t.Field("SportiUI", &MenuManager::SportiUI);
    t.Field("spmANAGER", &MenuManager::spmANAGER);
    t.Field("CarInfoPanel", &MenuManager::CarInfoPanel);
    t.Field("Nextcar", &MenuManager::Nextcar);
    t.Field("PrevCar", &MenuManager::PrevCar);
    t.Field("BackBtn", &MenuManager::BackBtn);
    t.Field("ScreenShotbtn", &MenuManager::ScreenShotbtn);
    t.Field("ScreenShotprev", &MenuManager::ScreenShotprev);
    t.Field("TopMenu", &MenuManager::TopMenu);
    t.Field("FreeRoamNewImage", &MenuManager::FreeRoamNewImage);
    t.Field("LvlLoading", &MenuManager::LvlLoading);
    t.Field("Amply", &MenuManager::Amply);
    t.Field("EffectTextures", &MenuManager::EffectTextures);
    t.Field("SteerSlider", &MenuManager::SteerSlider);
    t.Field("DarkSlider", &MenuManager::DarkSlider);
    t.Field("AmplySlide", &MenuManager::AmplySlide);
    t.Field("DarkBoder", &MenuManager::DarkBoder);
    t.Field("IsPhotoGraphiPermision", &MenuManager::IsPhotoGraphiPermision);
    t.Field("TelegramLink", &MenuManager::TelegramLink);
    t.Field("InstagramLink", &MenuManager::InstagramLink);
    t.Field("ContactEmail", &MenuManager::ContactEmail);
    t.Field("StoreDetailsLink", &MenuManager::StoreDetailsLink);
    t.Field("StoreAppPackage", &MenuManager::StoreAppPackage);
    t.Field("levelMap", &MenuManager::levelMap);

    t.Handler("ChangeMenuTab", &MenuManager::ChangeMenuTab);
    t.Handler("ToShopMenu", &MenuManager::ToShopMenu);
    t.Handler("MapManager", &MenuManager::MapManager);
    t.Handler("ProfileManager", &MenuManager::ProfileManager);
    t.Handler("ProfileChange", &MenuManager::ProfileChange);
    t.Handler("ProfileAlignment", &MenuManager::ProfileAlignment);
    t.Handler("ExitFromGame", &MenuManager::ExitFromGame);
    t.Handler("ContactUs", &MenuManager::ContactUs);
    t.Handler("Comment_and_Rate", &MenuManager::Comment_and_Rate);
    t.Handler("PhotoGraphiManager", &MenuManager::PhotoGraphiManager);
    t.Handler("Photographi", &MenuManager::Photographi);
    t.Handler("GoToMapOnLoad", &MenuManager::GoToMapOnLoad);
    t.Handler("RequestPermission", &MenuManager::RequestPermission);
    t.Handler("OnAllow", &MenuManager::OnAllow);
    t.Handler("OnDeny", &MenuManager::OnDeny);
    t.Handler("OnDenyAndNeverAskAgain", &MenuManager::OnDenyAndNeverAskAgain);

    // ---- The garage entry registers here ----
    t.Handler("ToGarageButton", &MenuManager::ToGarageButton);
    t.Handler("GarageToMapButton", &MenuManager::GarageToMapButton);

    // ---- The free-roam entry registers here ----
    ReflectFreeRoam(t);
}

MenuManager::MenuManager()
    : SettingsPage(SettingsDefaults{.vibrationAbsentActsAs = 1,
                                    .sfxAbsentActsAs = 1,
                                    .sfxVolumeAbsent = 0.5f,
                                    .musicAbsentActsAs = 1}) {}

void MenuManager::Start() {
    auto& prefs = engine().prefs();
    // 2 is the value FreeRoamManager stores on the first visit, after which the "new" badge stays
    // hidden.
    if (prefs.GetInt(keys::FreeeroamNew) == 2 && FreeRoamNewImage)
        FreeRoamNewImage->SetActive(false);
    // CarId is the car being viewed, CurrentCarSelected the one chosen. Making them equal here
    // drops any car that was merely looked at last time, so the first ToGarageButton(0) finds a
    // match.
    prefs.SetInt(keys::CarId, prefs.GetInt(keys::CurrentCarSelected));
    // The garage controller applies the selected car's fittings in its own start step.
    if (spmANAGER) {
        // The controller is switched on only briefly: SportiMenuWait turns it off again after 0.1
        // seconds, and ToGarageButton enables it when the player really enters the garage.
        spmANAGER->SetEnabled(true);
        StartCoroutine(SportiMenuWait());
    }
    if (CoinTxt) CoinTxt->text = std::to_string(prefs.GetInt(keys::Coin));
    // 3 refreshes name and picture without opening the editor. On a profile without a name it also
    // stores the default name and left alignment, which ProfileAlignment(0) below then reads back.
    ProfileManager(3);
    RestoreSettings();
    ProfileAlignment(0);
    GoToMapOnLoad();
}

engine::Routine MenuManager::SportiMenuWait() {
    co_await engine::WaitForSeconds(0.1);
    // Tested again because the component may have gone during the wait.
    if (spmANAGER) spmANAGER->SetEnabled(false);
}

void MenuManager::RestoreSettings() {
    SetQuality(3);
    SetController(3);
    SetSensitivity(1);
    VibreationSet(2);
    SetGear(2);
    SFX(3);
    Sound(3);
    ScreenEffect(2);
}

void MenuManager::Update() {
    if (engine().input().GetKeyDown(engine::Key::Escape)) BackOnePanel();
}

// The two parameters are always written as opposites: opening the map sets MapMenuIntro true and
// MapMenuExtro false, closing it swaps them. That is why PanelOpen needs to read the intro alone.
void MenuManager::SetPanel(const char* intro, const char* extro, bool open) {
    if (!FirstmenuAnim) return;
    FirstmenuAnim->SetBool(intro, open);
    FirstmenuAnim->SetBool(extro, !open);
}

// The animator's parameter is the only record of a panel being open; there is no separate flag to
// keep in step. Without an animator every panel counts as closed, so Escape moves on to the next
// test.
bool MenuManager::PanelOpen(const char* intro) const {
    return FirstmenuAnim && FirstmenuAnim->GetBool(intro);
}

// Goes through the registered handlers, as a scene's button would. A name that is not registered
// is ignored without a message, so the strings passed here must match those in the reflection
// block.
void MenuManager::CallByName(const char* handler, engine::Value argument) {
    if (const engine::HandlerInfo* h = Type().FindHandler(handler)) h->invoke(*this, argument);
}

// The top-most open panel closes; with none open the pages go home, and on the home page the
// exit dialog asks whether to leave.
void MenuManager::BackOnePanel() {
    // Photo mode is tested first because it runs inside the garage, where TogarageButton is still
    // true; tested later, Escape would leave the garage with the photo panel still up.
    // PhotoGraphiManager sets 2 on entering and 3 on leaving.
    if (SportAnim && SportAnim->GetInteger("PhotoGraphiMenu") == 2) {
        PhotoGraphiManager(1);
    } else if (PanelOpen("ExitMenuIntro")) {
        // The dialog opened by the last branch is closed here, so pressing Escape repeatedly on
        // the home page toggles it and never quits.
        ExitFromGame(1);
    } else if (PanelOpen("ProfileMenuIntro")) {
        // 2 closes without saving: a typed name or a newly picked picture is not stored.
        ProfileManager(2);
    } else if (PanelOpen("ContactusMenuIntro")) {
        ContactUs(1);
    } else if (levelMap && levelMap->Anim && levelMap->Anim->GetBool("EnterLevelAnim")) {
        // The level's detail panel lies within the map panel, so it has to close before the map
        // does.
        levelMap->SelectLevelMenu(1);
    } else if (PanelOpen("MapMenuIntro")) {
        MapManager(1);
    } else if (PanelOpen("TogarageButton")) {
        CallByName("ToGarageButton", 1);
    } else if (SCRBarr && SCRBarr->value() != 0.5f) {
        // The bar holds 0 for the shop, 0.5 for home and 1 for settings. The exact comparison is
        // enough, since 0.5 has an exact float value; a page stopped at 0.49 simply snaps to home
        // first, and the next press opens the exit dialog.
        SCRBarr->SetValue(0.5f);
    } else {
        ExitFromGame(0);
    }
}

} // namespace kestrion
