// The main menu's controller: the three pages (shop, home, settings) and their tab bar, the coin
// balance, the profile and its editor, the map panel, the contact panel and its links, store
// rating, the exit dialog and photo mode in the garage. Its settings page carries the shared
// settings handlers with the main menu's rules (a first start stores vibration, sound effects
// and music as on) and only stores them, music excepted, which it applies to the menu music.
//
// Files: MenuManager.cpp (scene start, Escape), MenuManagerTabs.cpp, MenuManagerProfile.cpp,
// MenuManagerPanels.cpp (map, contact, rating, exit), MenuManagerPhoto.cpp; the garage entry
// and the free-roam entry live in their own files, declared in their blocks below.
#pragma once

#include "flow/LoadingLevel.h"
#include "menu/SettingsPage.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Routine.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrion {

class LevelManager;

class MenuManager : public SettingsPage {
    KES_COMPONENT(MenuManager, SettingsPage)

public:
    MenuManager();

    // Tab bar: each tab's highlight image, the pages' scroll bar (0 shop .. 1 settings), labels.
    engine::Ref<engine::Image> Shop, Home, Setting;
    engine::Ref<engine::Scrollbar> SCRBarr;
    engine::Ref<engine::Text> ShopTxt, HomeTxt, SettingTxt;

    // Panels by bool parameters; the garage screen by int parameters.
    engine::Ref<engine::Animator> FirstmenuAnim, SportAnim;

    engine::Ref<engine::Text> CoinTxt;
    engine::Ref<engine::AudioSource> MenuMusic;

    // Profile.
    engine::Ref<engine::Text> PlayerName;
    engine::Ref<engine::InputField> UserName;
    engine::Ref<engine::Text> NameInputText;
    std::vector<std::shared_ptr<engine::Sprite>> ProfileImages;
    engine::Ref<engine::Image> ProfileImage, CurrentImage;
    int ProfImageId = 0;
    engine::Ref<engine::Image> AlignmentLeftBtn, AlignmentMiddleBtn, AlignmentRightBtn;

    // Garage.
    engine::Ref<engine::GameObject> Garage, Cars;
    std::vector<engine::Ref<engine::GameObject>> GameCars;
    engine::Ref<engine::GameObject> SportiUI;
    engine::Ref<engine::Component> spmANAGER; // the garage controller
    engine::Ref<engine::GameObject> CarInfoPanel, Nextcar, PrevCar, BackBtn, ScreenShotbtn,
        ScreenShotprev, TopMenu;

    // Free roam.
    engine::Ref<engine::GameObject> FreeRoamNewImage;
    engine::Ref<LoadingLevel> LvlLoading;

    // Photo mode in the garage.
    engine::Ref<engine::ColorGrading> Amply;
    std::vector<std::shared_ptr<engine::Texture2D>> EffectTextures;
    engine::Ref<engine::Slider> SteerSlider, DarkSlider, AmplySlide;
    engine::Ref<engine::Image> DarkBoder;
    bool IsPhotoGraphiPermision = false;

    // Configuration: the maker's addresses and the store.
    std::string TelegramLink, InstagramLink, ContactEmail;
    std::string StoreDetailsLink, StoreAppPackage; // the store app's page of this game
    // The level map inside the map panel, so Escape can close its detail panel first.
    engine::Ref<LevelManager> levelMap;

    void Start() override;
    void Update() override;

    void ChangeMenuTab();
    void ToShopMenu();
    void MapManager(int num);       // 0 open, 1 close
    void ProfileManager(int num);   // 0 save and close, 2 close, 3 restore, 4 open
    void ProfileChange(int num);    // picture id
    void ProfileAlignment(int num); // 0 apply stored, 1 left, 2 centre, 3 right
    void ExitFromGame(int num);     // 0 open dialog, 1 close dialog, 2 quit
    void ContactUs(int Num);        // 0 open, 1 close, 2 Telegram, 3 e-mail, 4 Instagram
    void Comment_and_Rate();
    void PhotoGraphiManager(int num); // 0 enter, 1 leave, 3 hide preview, 4..6 sliders
    void Photographi(int id);         // filter
    void sendEmail(const std::string& toEmail, const std::string& emailSubject,
                   const std::string& emailBody);
    void GoToMapOnLoad();
    void RequestPermission();
    void OnAllow();
    void OnDeny();
    void OnDenyAndNeverAskAgain();

    // ---- The garage entry (MenuManagerGarage.cpp) ----
    void ToGarageButton(int num);     // 0 into the garage, 1 back to the menu
    void GarageToMapButton();         // back from the garage straight to the map panel
    engine::Routine Wait(float time); // then hides the garage set and the car container
    engine::Routine BackWait();       // then disables the garage and hides its interface

    // ---- The free-roam entry (MenuManagerFreeRoam.cpp) ----
    // Marks the car container to persist, shows only the selected car and loads free roam.
    void FreeRoamManager();
    static void ReflectFreeRoam(engine::TypeBuilder<MenuManager>& t);

protected:
    engine::AudioSource* MusicSource() const override { return MenuMusic.get(); }

private:
    void RestoreSettings();
    void RestoreName();
    void ApplyAlignment(int stored);
    void SetPanel(const char* intro, const char* extro, bool open);
    bool PanelOpen(const char* intro) const;
    void BackOnePanel();
    void CallByName(const char* handler, engine::Value argument = {});
    std::shared_ptr<engine::Sprite> Picture(int id) const;
    engine::Routine SportiMenuWait();
    engine::Routine PhotoGraphiAnimStay();

    // Set while a permanent refusal asks once more, so an instant refusal ends there.
    bool reasking_ = false;
};

} // namespace kestrion
