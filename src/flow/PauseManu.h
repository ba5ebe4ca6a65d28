// The pause menu of the map scenes and free roam. Opening it freezes the car (its rigid body
// turns kinematic) and, in a level, stops the clock by the level controller's flag; the time
// scale is never touched. Two tabs: the pause tab (resume, restart, leave, contact links, the
// photo entry) and the in-level settings. Photo mode switches the vehicle camera to its orbit
// view, swaps the driving interface for the photo panel and dresses the picture with the
// colour-grading effect; it needs the storage permission. In free roam the drone's view gives
// way to the orbit view in photo mode and comes back after it.
#pragma once

#include "flow/FreeRoamManager.h"
#include "flow/QuadQupterController.h"
#include "photo/PhotoOrbitCamera.h"
#include "platform/engine/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleCamera.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace kestrion {

class GamePlayMAnager;

class PauseManu : public engine::Component {
    KES_COMPONENT(PauseManu, engine::Component)

public:
    bool IsFreeRoam = false;
    engine::Ref<engine::GameObject> PauseMenu;
    engine::Ref<engine::GameObject> SettingMenuPanel, StopMenuPanel;
    engine::Ref<engine::Image> StopTabBtn, SettingTabBtn;
    std::shared_ptr<engine::Sprite> TabBtnEnableSprite, TabBtnDisableSprite;
    engine::Ref<engine::Text> SettingTabText, StopTabText;
    engine::Ref<engine::Text> CoinValue, UserName;
    engine::Ref<engine::Image> ProfileImage;
    std::vector<std::shared_ptr<engine::Sprite>> ProfileImages;
    engine::Color EnableTextColor = engine::Color::White();
    engine::Color DisableTextColor = engine::Color::White();
    engine::Ref<GamePlayMAnager> Gpmanager;
    engine::Ref<FreeRoamManager> FRManager;
    engine::Ref<vehicle::VehicleCamera> RCCCam;
    int RccCamMode_Num = 0;
    engine::Ref<engine::GameObject> GameUiMenu, PhotoGraphiMenu;
    engine::Ref<engine::ColorGrading> Amply;
    std::vector<std::shared_ptr<engine::Texture2D>> EffectTextures;
    engine::Ref<engine::Slider> DarkSlider, AmplySlide;
    engine::Ref<engine::Image> DarkBoder;
    bool IsPhotoGraphiPermision = false;
    // Photo mode's own orbit view on `RCCCam`, on while photo mode is up.
    engine::Ref<PhotoOrbitCamera> PhotoOrbit;
    // Free roam's drone, whose camera covers the car's while its view is on.
    engine::Ref<QuadQupterController> Drone;
    // The driving interface's pause button, whose keys also lead back out of photo mode.
    engine::Ref<engine::GameObject> PauseButton;

    // Configuration: the maker's addresses.
    std::string TelegramLink, InstagramLink, ContactEmail;

    void OpenPauseMenu(int id);       // 0 open, 1 close (not over a result)
    void TabButtonAction(int id);     // 0 pause tab, 1 settings tab
    void PauseMenuManager(int id);    // 2 Instagram, 1 Telegram, 0 e-mail
    void PhotoGraphiManager(int num); // 0 enter, 1 leave, 5 dark border, 6 blend
    void Photographi(int id);         // filter
    void ProfileSet();
    void RequestPermission();
    void CheckCamera();
    void sendEmail(const std::string& toEmail, const std::string& emailSubject,
                   const std::string& emailBody);
    void OnAllow();
    void OnDeny();
    void OnDenyAndNeverAskAgain();
    // The pause key (Escape, the gamepad's start): photo mode goes back to the pause menu,
    // an open pause menu closes, otherwise it opens; over a level's result panel it does
    // nothing.
    void TogglePauseMenu();

    // Photo mode hides the pause button with the driving interface, so its keys are read here
    // to lead back, after the frame's buttons have had their turn (the button shown again must
    // not take the same press). While the menu is up the car stays frozen, even when a refill
    // that ends meanwhile would free it.
    void LateUpdate() override;

    bool paused() const;
    bool inPhotoMode() const;

private:
    engine::Rigidbody* CarBody() const;
    void SetCarFrozen(bool frozen);
    bool ResultShowing() const;

    bool reasking_ = false;        // a permanent refusal asks once more, no further
    bool droneViewOnOpen_ = false; // the drone's view was on when the menu opened
};

} // namespace kestrion
