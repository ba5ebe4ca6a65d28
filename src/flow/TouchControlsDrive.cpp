// The game's additions to the driving controls: the four-wheel-drive switch, which every car
// in the scene follows and the profile remembers between runs, slow motion, and the camera
// button.
#include "flow/TouchControls.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/vehicle/VehicleCamera.h"

namespace kestrion {

namespace {
constexpr int kFourWheelDrive = 2; // "Defer": 2 four-wheel drive, anything else rear-wheel drive
constexpr float kSlowTimeScale = 0.2f;
constexpr double kSlowGameSeconds = 0.7;
constexpr double kCoolDownGameSeconds = 7;
} // namespace

void TouchControls::ChangeDifferential(int index) {
    prefs::PrefStore& store = engine().prefs();
    if (index == 1) store.SetInt(keys::Defer, Defer ? 0 : kFourWheelDrive);
    if (index != 0 && index != 1) return;
    const bool fourWheel = store.GetInt(keys::Defer) == kFourWheelDrive;
    for (auto& ref : carControllers) {
        vehicle::CarController* car = ref.get();
        if (!car) continue;
        car->driveType = fourWheel ? vehicle::DriveType::AllWheel : vehicle::DriveType::RearWheel;
        if (TwoDeferImage) TwoDeferImage->gameObject().SetActive(fourWheel);
        Defer = fourWheel;
    }
}

void TouchControls::SlowMotionMode() {
    if (SlowMotionBtn) SlowMotionBtn->gameObject().SetActive(false);
    if (engine().time().timeScale == kSlowTimeScale) return;
    engine().time().timeScale = kSlowTimeScale;
    StartCoroutine(SlowMotion());
}

engine::Routine TouchControls::SlowMotion() {
    co_await engine::WaitForSeconds(kSlowGameSeconds);
    engine().time().timeScale = 1.f;
    co_await engine::WaitForSeconds(kCoolDownGameSeconds);
    if (SlowMotionBtn) SlowMotionBtn->gameObject().SetActive(true);
}

void TouchControls::ChangeCamera() {
    vehicle::VehicleCamera* camera = nullptr;
    engine().world().ForEachObject(
        [&](engine::GameObject& go) {
            camera = go.GetComponent<vehicle::VehicleCamera>();
            return camera == nullptr;
        },
        false);
    if (camera) camera->NextView();
}

} // namespace kestrion
