// Photo mode in the garage: the garage buttons give way to the photo panel, the filters and
// sliders dress the picture, the front wheels turn for it; and the storage permission it needs.
#include "foundation/CarSportiManager.h"
#include "foundation/ProfileKeys.h"
#include "menu/MenuManager.h"
#include "photo/PhotoLook.h"
#include "photo/PhotoPermission.h"
#include "platform/android/StoragePermission.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

namespace {
// Index of the last car, not taken from GameCars. If cars are added it must rise with them, or the
// next button disappears at car 14.
constexpr int kLastCar = 14;

void SetActive(engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void MenuManager::PhotoGraphiManager(int num) {
    const int viewedCar = engine().prefs().GetInt(keys::CarId);
    // Turns the first two front wheels of the viewed car. A car index out of range, an empty slot
    // or a car without the rig component leaves everything as it was.
    auto frontWheels = [&](engine::Vector3 euler) {
        if (viewedCar < 0 || viewedCar >= static_cast<int>(GameCars.size())) return;
        auto* rig =
            GameCars[viewedCar] ? GameCars[viewedCar]->GetComponent<CarSportiManager>() : nullptr;
        if (!rig) return;
        for (size_t i = 0; i < 2 && i < rig->FrontWheel.size(); ++i)
            if (rig->FrontWheel[i]) rig->FrontWheel[i]->transform().SetEulerAngles(euler);
    };
    switch (num) {
    case 0:
        // With permission already granted the flag is set during this call and photo mode opens
        // straight away. Otherwise the case may end here, and OnAllow enters it again once the
        // player agrees.
        RequestPermission();
        if (!IsPhotoGraphiPermision) return;
        SetActive(TopMenu, false);
        if (SportAnim) {
            SportAnim->SetInteger("SportiDefaultAnim", 3);
            SportAnim->SetInteger("PhotoGraphiMenu", 2);
        }
        for (auto* o :
             {&CarInfoPanel, &Nextcar, &PrevCar, &BackBtn, &ScreenShotbtn, &ScreenShotprev})
            SetActive(*o, false);
        // The slider and the filter start from zero, so nothing carries over from the last photo
        // session.
        if (SteerSlider) SteerSlider->SetValue(0);
        Photographi(0);
        break;
    case 1:
        Photographi(0);
        if (SportAnim) SportAnim->SetInteger("PhotoGraphiMenu", 3);
        // The buttons come back only after the coroutine's wait, while the filter and wheels are
        // reset immediately.
        StartCoroutine(PhotoGraphiAnimStay());
        frontWheels({0, 0, 0});
        break;
    case 3:
        SetActive(ScreenShotprev, false);
        break;
    case 4:
        // The slider's value is used directly as the angle about the vertical axis: 20 gives {0,
        // 20, 0}.
        if (SteerSlider) frontWheels({0, SteerSlider->value(), 0});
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

engine::Routine MenuManager::PhotoGraphiAnimStay() {
    co_await engine::WaitForSeconds(0.6);
    if (SportAnim) SportAnim->SetInteger("SportiDefaultAnim", 2);
    // Read again after the wait instead of being passed in, so the arrows match the car viewed
    // now.
    const int viewedCar = engine().prefs().GetInt(keys::CarId);
    SetActive(CarInfoPanel, true);
    // Car 0 gets no previous button and car 14 no next one; a car between them, such as 7, gets
    // both.
    SetActive(Nextcar, viewedCar != kLastCar);
    SetActive(PrevCar, viewedCar != 0);
    SetActive(BackBtn, true);
    SetActive(ScreenShotbtn, true);
    SetActive(TopMenu, true);
}

void MenuManager::Photographi(int id) {
    SetPhotoFilter(Amply.get(), EffectTextures, id);
}

void MenuManager::RequestPermission() {
    auto& permission = engine().Service<android::StoragePermission>();
    if (permission.granted()) {
        IsPhotoGraphiPermision = true;
        return;
    }
    // The answer comes back through OnAllow, OnDeny or OnDenyAndNeverAskAgain on this object.
    AskStoragePermission(permission, *this);
}

void MenuManager::OnAllow() {
    // Must be set before photo mode is entered again, because PhotoGraphiManager returns early
    // while it is false.
    IsPhotoGraphiPermision = true;
    PhotoGraphiManager(0);
}

void MenuManager::OnDeny() {
    IsPhotoGraphiPermision = false;
}

// Asks once more; a system that refuses again at once is not asked a third time.
void MenuManager::OnDenyAndNeverAskAgain() {
    IsPhotoGraphiPermision = false;
    // Stops the recursion when the second request is refused from within the call below. The flag
    // is cleared afterwards, so a later attempt can ask again.
    if (reasking_) return;
    reasking_ = true;
    RequestPermission();
    reasking_ = false;
}

} // namespace kestrion
