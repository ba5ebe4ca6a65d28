// Pausing, the pause menu's tabs and profile, its contact links, and photo mode with the
// storage permission it needs.
#include "flow/PauseManu.h"

#include "flow/GamePlayMAnager.h"
#include "foundation/ProfileKeys.h"
#include "menu/ContactLinks.h"
#include "photo/PhotoLook.h"
#include "photo/PhotoPermission.h"
#include "platform/android/StoragePermission.h"
#include "platform/android/UrlOpener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/ButtonShortcut.h"

namespace kestrion {

// Holds the game still while the pause menu or photo mode is open and hands it back on resume.
// OpenPauseMenu stops the level clock, freezes the car and records the camera and drone views;
// photo mode then replaces those views, and leaving it restores them and returns to the pause
// menu, not to the game. LateUpdate renews the freeze for as long as either panel is active. Photo
// mode opens only once the permission flag is set, and the permission callbacks set or clear it.
// In free roam there is no level clock or result panel to respect, so only the car is held.
KES_REFLECT(PauseManu) {
    t.Field("IsFreeRoam", &PauseManu::IsFreeRoam);
    t.Field("PauseMenu", &PauseManu::PauseMenu);
    t.Field("SettingMenuPanel", &PauseManu::SettingMenuPanel);
    t.Field("StopMenuPanel", &PauseManu::StopMenuPanel);
    t.Field("StopTabBtn", &PauseManu::StopTabBtn);
    t.Field("SettingTabBtn", &PauseManu::SettingTabBtn);
    t.Field("TabBtnEnableSprite", &PauseManu::TabBtnEnableSprite);
    t.Field("TabBtnDisableSprite", &PauseManu::TabBtnDisableSprite);
    t.Field("SettingTabText", &PauseManu::SettingTabText);
    t.Field("StopTabText", &PauseManu::StopTabText);
    t.Field("CoinValue", &PauseManu::CoinValue);
    t.Field("UserName", &PauseManu::UserName);
    t.Field("ProfileImage", &PauseManu::ProfileImage);
    t.Field("ProfileImages", &PauseManu::ProfileImages);
    t.Field("EnableTextColor", &PauseManu::EnableTextColor);
    t.Field("DisableTextColor", &PauseManu::DisableTextColor);
    t.Field("Gpmanager", &PauseManu::Gpmanager);
    t.Field("FRManager", &PauseManu::FRManager);
    t.Field("RCCCam", &PauseManu::RCCCam);
    t.Field("RccCamMode_Num", &PauseManu::RccCamMode_Num);
    t.Field("GameUiMenu", &PauseManu::GameUiMenu);
    t.Field("PhotoGraphiMenu", &PauseManu::PhotoGraphiMenu);
    t.Field("Amply", &PauseManu::Amply);
    t.Field("EffectTextures", &PauseManu::EffectTextures);
    t.Field("DarkSlider", &PauseManu::DarkSlider);
    t.Field("AmplySlide", &PauseManu::AmplySlide);
    t.Field("DarkBoder", &PauseManu::DarkBoder);
    t.Field("IsPhotoGraphiPermision", &PauseManu::IsPhotoGraphiPermision);
    t.Field("PhotoOrbit", &PauseManu::PhotoOrbit);
    t.Field("Drone", &PauseManu::Drone);
    t.Field("PauseButton", &PauseManu::PauseButton);
    t.Field("TelegramLink", &PauseManu::TelegramLink);
    t.Field("InstagramLink", &PauseManu::InstagramLink);
    t.Field("ContactEmail", &PauseManu::ContactEmail);
    t.Handler("OpenPauseMenu", &PauseManu::OpenPauseMenu);
    t.Handler("TabButtonAction", &PauseManu::TabButtonAction);
    t.Handler("PauseMenuManager", &PauseManu::PauseMenuManager);
    t.Handler("PhotoGraphiManager", &PauseManu::PhotoGraphiManager);
    t.Handler("Photographi", &PauseManu::Photographi);
    t.Handler("ProfileSet", &PauseManu::ProfileSet);
    t.Handler("RequestPermission", &PauseManu::RequestPermission);
    t.Handler("CheckCamera", &PauseManu::CheckCamera);
    t.Handler("OnAllow", &PauseManu::OnAllow);
    t.Handler("OnDeny", &PauseManu::OnDeny);
    t.Handler("OnDenyAndNeverAskAgain", &PauseManu::OnDenyAndNeverAskAgain);
    t.Handler("TogglePauseMenu", &PauseManu::TogglePauseMenu);
}

namespace {
void SetActive(engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

// The level's car, or in free roam the car the free-roam controller placed ("PlayerCar").
engine::Rigidbody* PauseManu::CarBody() const {
    // The tag search also serves a level without Gpmanager and a free roam whose controller has no
    // car yet. With Gpmanager present its CurrentCar is final, even when that is null.
    engine::GameObject* car = nullptr;
    if (!IsFreeRoam && Gpmanager)
        car = Gpmanager->CurrentCar.get();
    else if (IsFreeRoam && FRManager && FRManager->CurrentCar)
        car = FRManager->CurrentCar.get();
    else
        car = engine().FindWithTag("PlayerCar");
    return car ? car->GetComponent<engine::Rigidbody>() : nullptr;
}

// A kinematic body ignores forces and gravity, which is what holds the car in place. Without a car
// or a body the call does nothing.
void PauseManu::SetCarFrozen(bool frozen) {
    if (engine::Rigidbody* body = CarBody()) body->SetKinematic(frozen);
}

// Over a result panel the run is over or waits on a continue: pausing would only let the
// resume start its clock and free its car.
bool PauseManu::ResultShowing() const {
    return !IsFreeRoam && Gpmanager && Gpmanager->ShowsResult();
}

void PauseManu::OpenPauseMenu(int id) {
    if (id == 0) {
        if (ResultShowing()) return;
        // Recorded on opening because photo mode switches to the orbit view; CheckCamera later
        // needs the value from before that.
        if (RCCCam) RccCamMode_Num = RCCCam->view();
        droneViewOnOpen_ = Drone && Drone->droneView();
        SetActive(PauseMenu, true);
        ProfileSet();
        if (!IsFreeRoam && Gpmanager) {
            // Stopping the clock is not enough while the start animation still plays: when it
            // ends, WatchStartAnimation would start the clock and free the car. It checks
            // pausedByMenu and leaves both to the resume.
            Gpmanager->StatedTimer = false;
            Gpmanager->pausedByMenu = true;
        }
        SetCarFrozen(true);
    } else if (id == 1) {
        SetActive(PauseMenu, false);
        // Cleared ahead of the result check, so the flag never outlasts the menu, even when the
        // clock and the car are left alone because a result is showing.
        if (!IsFreeRoam && Gpmanager) Gpmanager->pausedByMenu = false;
        if (ResultShowing()) return;
        if (!IsFreeRoam && Gpmanager) Gpmanager->StatedTimer = true;
        SetCarFrozen(false);
    }
}

// Read from the panel itself, so no separate flag can drift from it. It is false in photo mode,
// which hides PauseMenu, and callers that mean either state must ask inPhotoMode too.
bool PauseManu::paused() const {
    return PauseMenu && PauseMenu->activeSelf();
}

bool PauseManu::inPhotoMode() const {
    return PhotoGraphiMenu && PhotoGraphiMenu->activeSelf();
}

void PauseManu::TogglePauseMenu() {
    // Photo mode is tested first because paused() is false there. Otherwise the toggle would open
    // the pause menu anew over the photo panel and record the orbit view as the one to restore.
    if (inPhotoMode())
        PhotoGraphiManager(1);
    else
        OpenPauseMenu(paused() ? 1 : 0);
}

void PauseManu::LateUpdate() {
    if (inPhotoMode() && PauseButton)
        if (auto* keys = PauseButton->GetComponent<engine::ButtonShortcut>();
            keys && keys->TriggeredThisFrame())
            PhotoGraphiManager(1);
    // Repeated each frame, so if other code frees the car in the meantime, it is frozen again
    // here. It comes after the shortcut check, so the frame that leaves photo mode is covered by
    // the pause menu being active.
    if (paused() || inPhotoMode()) SetCarFrozen(true);
}

void PauseManu::TabButtonAction(int id) {
    if (id != 0 && id != 1) return;
    // One value drives both panels, sprites and text colours, so the two tabs can't both look
    // selected.
    const bool stop = id == 0;
    SetActive(StopMenuPanel, stop);
    SetActive(SettingMenuPanel, !stop);
    if (StopTabBtn) StopTabBtn->sprite = stop ? TabBtnEnableSprite : TabBtnDisableSprite;
    if (SettingTabBtn) SettingTabBtn->sprite = stop ? TabBtnDisableSprite : TabBtnEnableSprite;
    if (StopTabText) StopTabText->color = stop ? EnableTextColor : DisableTextColor;
    if (SettingTabText) SettingTabText->color = stop ? DisableTextColor : EnableTextColor;
}

void PauseManu::ProfileSet() {
    auto& prefs = engine().prefs();
    if (CoinValue) CoinValue->text = std::to_string(prefs.GetInt(keys::Coin));
    // Without a stored name the default is written back as well as shown, so later calls find the
    // key and take the first branch.
    if (prefs.HasKey(keys::UserName)) {
        if (UserName) UserName->text = prefs.GetString(keys::UserName);
    } else {
        if (UserName) UserName->text = "OffRoad";
        prefs.SetString(keys::UserName, "OffRoad");
    }
    const int picture = prefs.GetInt(keys::ProfImadeId);
    // A picture id outside the list falls back to the first picture; an empty list leaves the
    // image unchanged.
    if (ProfileImage && !ProfileImages.empty())
        ProfileImage->sprite = picture >= 0 && picture < static_cast<int>(ProfileImages.size())
                                   ? ProfileImages[picture]
                                   : ProfileImages[0];
    // The label is optional, and the switch below uses it without testing again. An alignment
    // other than 0, 1 or 2 leaves the label as it is.
    if (!UserName) return;
    switch (prefs.GetInt(keys::ProfileAlignment)) {
    case 0:
        UserName->alignment = engine::TextAnchor::MiddleCenter;
        break;
    case 1:
        UserName->alignment = engine::TextAnchor::MiddleLeft;
        break;
    case 2:
        UserName->alignment = engine::TextAnchor::MiddleRight;
        break;
    default:
        break;
    }
}

void PauseManu::PauseMenuManager(int id) {
    auto& opener = engine().Service<android::UrlOpener>();
    switch (id) {
    case 2:
        opener.Open(InstagramLink);
        break;
    case 1:
        opener.Open(TelegramLink);
        break;
    case 0:
        sendEmail(ContactEmail, "", "");
        break;
    default:
        break;
    }
}

// Mail takes the same route as the web links: MailLink builds one address from the three parts and
// UrlOpener opens it.
void PauseManu::sendEmail(const std::string& toEmail, const std::string& emailSubject,
                          const std::string& emailBody) {
    engine().Service<android::UrlOpener>().Open(MailLink(toEmail, emailSubject, emailBody));
}

// 0 enters photo mode and 1 leaves it, while 5 and 6 apply the border and blend sliders. Other
// numbers do nothing.
void PauseManu::PhotoGraphiManager(int num) {
    switch (num) {
    case 0:
        // Returns before any view or panel has changed, so a refusal leaves the pause menu as it
        // was. OnAllow sets the flag and calls back with 0 to carry on from here.
        if (!IsPhotoGraphiPermision) {
            RequestPermission();
            return;
        }
        if (RCCCam) {
            RCCCam->SetView(vehicle::VehicleCamera::Orbit);
            RCCCam->ResetView();
        }
        if (Drone) Drone->SetDroneView(false);
        if (PhotoOrbit) PhotoOrbit->SetEnabled(true);
        // Hiding the panel is not a resume: the clock stays stopped and pausedByMenu stays set,
        // and LateUpdate goes on freezing the car because inPhotoMode() is now true.
        SetActive(PauseMenu, false);
        SetActive(GameUiMenu, false);
        SetActive(PhotoGraphiMenu, true);
        if (Amply) {
            Amply->SetEnabled(true);
            Amply->blend = 0.5f;
        }
        // Filter 0 is applied on entering and again on leaving, so a filter picked in one visit
        // doesn't carry over to the next.
        Photographi(0);
        break;
    case 1:
        Photographi(0);
        // The panel is shown directly and not through OpenPauseMenu(0), which would overwrite the
        // recorded camera and drone views with those of photo mode.
        SetActive(PauseMenu, true);
        SetActive(GameUiMenu, true);
        SetActive(PhotoGraphiMenu, false);
        if (Amply) Amply->SetEnabled(false);
        if (PhotoOrbit) PhotoOrbit->SetEnabled(false);
        CheckCamera();
        // Entering switched the drone view off, so it comes back only if it was on when the pause
        // menu opened.
        if (Drone && droneViewOnOpen_) Drone->SetDroneView(true);
        break;
    case 5:
        SetDarkBorder(DarkBoder.get(), DarkSlider.get());
        break;
    case 6:
        SetPhotoBlend(Amply.get(), AmplySlide.get());
        break;
    default:
        break;
    }
}

void PauseManu::Photographi(int id) {
    SetPhotoFilter(Amply.get(), EffectTextures, id);
}

void PauseManu::CheckCamera() {
    // Only views 0 to 2 are restored. With any other recorded value, the camera stays in the view
    // photo mode gave it.
    if (!RCCCam || RccCamMode_Num < 0 || RccCamMode_Num > 2) return;
    RCCCam->SetView(RccCamMode_Num);
    RCCCam->ResetView();
}

void PauseManu::RequestPermission() {
    auto& permission = engine().Service<android::StoragePermission>();
    if (permission.granted()) {
        IsPhotoGraphiPermision = true; // photo mode opens on the next press
        return;
    }
    // This object is passed along to receive the answer, which arrives through OnAllow, OnDeny or
    // OnDenyAndNeverAskAgain.
    AskStoragePermission(permission, *this);
}

// The flag must be set before the call, or PhotoGraphiManager would ask for the permission again
// instead of opening photo mode.
void PauseManu::OnAllow() {
    IsPhotoGraphiPermision = true;
    PhotoGraphiManager(0);
}

// Photo mode stays closed, and the next press on it asks again.
void PauseManu::OnDeny() {
    IsPhotoGraphiPermision = false;
}

// Asks once more; a system that refuses again at once is not asked a third time.
void PauseManu::OnDenyAndNeverAskAgain() {
    IsPhotoGraphiPermision = false;
    if (reasking_) return;
    // Set only for the duration of the request. A refusal delivered inside that call comes back
    // into this method, finds the flag set and returns, which ends the recursion after one extra
    // request.
    reasking_ = true;
    RequestPermission();
    reasking_ = false;
}

} // namespace kestrion
