// Suspension height per axle on the viewed car's wheel colliders.
#include "garage/WheelSuspentionCategory.h"

#include "foundation/ProfileKeys.h"
#include "platform/prefs/PrefStore.h"

#include <cmath>

namespace kestrion {

// Moves the viewed car's wheel colliders along their travel, one slider for each axle, and sells
// both settings for one price. Slider moves show the purchase panel and act on the wheels at once,
// but nothing is stored until Buy. Refresh then decides what the car gets: the bought pair, the
// heights noted by Open while the menu is open, or the default. Open and Close keep the flag that
// separates the last two cases.
KES_REFLECT(WheelSuspentionCategory) {
    using C = WheelSuspentionCategory;
    RegisterManager(t);
    t.Handler("FrontWheelSuspention", &C::FrontWheelSuspention);
    t.Handler("RearWheelSuspention", &C::RearWheelSuspention);
    t.Handler("ChangeForntSuspention", &C::ChangeForntSuspention);
    t.Handler("ChangeRearSuspention", &C::ChangeRearSuspention);
    t.Field("WheelSuspentionPrice", &C::WheelSuspentionPrice);
    t.Field("FrontSuspentionSlider", &C::FrontSuspentionSlider);
    t.Field("RearSuspentionSlider", &C::RearSuspentionSlider);
    t.Field("LastFrontSuspention", &C::LastFrontSuspention);
    t.Field("LastRearSuspention", &C::LastRearSuspention);
    t.Field("isLastest", &C::isLastest);
    t.Field("WheelSuspentionId", &C::WheelSuspentionId);
}

namespace {
float SliderValue(const engine::Ref<engine::Slider>& slider) {
    return slider ? slider->value() : 0.f;
}
} // namespace

// The value is read back from the slider so that wheels and slider agree. Slider and target run in
// opposite directions: the default 0.47 gives a target position of 0.53. Without a slider the
// value is used directly, held between 0 and 1.
void WheelSuspentionCategory::SetAxle(const engine::Ref<engine::Slider>& slider, float value,
                                      bool front) {
    // A stored setting that is no number reads as the default.
    if (!std::isfinite(value)) value = kDefaultSetting;
    // Set without the slider's change handler: a refresh is no player's move and must not
    // show the purchase panel.
    if (slider) {
        slider->SetValueWithoutNotify(value);
        value = slider->value();
    }
    float target = 1.f - engine::mathf::Clamp01(value);
    vehicle::CarController* controller = garage.ViewedController();
    if (!controller) return;
    for (const auto& wheel : front ? std::array{controller->wheelFL, controller->wheelFR}
                                   : std::array{controller->wheelRL, controller->wheelRR})
        if (wheel) wheel->targetPosition = target;
}

void WheelSuspentionCategory::ChangeForntSuspention(float Value) {
    SetAxle(FrontSuspentionSlider, Value, true);
}

void WheelSuspentionCategory::ChangeRearSuspention(float Value) {
    SetAxle(RearSuspentionSlider, Value, false);
}

void WheelSuspentionCategory::ShowPurchase() {
    ShowPurchasePanel();
    ShowBuyButton(true);
    ShowPrice(WheelSuspentionPrice);
}

// The slider already holds the player's value; passing it on sets it again without notification,
// so this handler is not called a second time.
void WheelSuspentionCategory::FrontWheelSuspention() {
    ShowPurchase();
    ChangeForntSuspention(SliderValue(FrontSuspentionSlider));
}

void WheelSuspentionCategory::RearWheelSuspention() {
    ShowPurchase();
    ChangeRearSuspention(SliderValue(RearSuspentionSlider));
}

void WheelSuspentionCategory::Open() {
    if (vehicle::CarController* controller = garage.ViewedController()) {
        // This turns SetAxle's sum around: a target of 0.53 is noted as 0.47. The right wheel
        // stands for its axle, since SetAxle gives both wheels the same target.
        if (controller->wheelFR) LastFrontSuspention = 1.f - controller->wheelFR->targetPosition;
        if (controller->wheelRR) LastRearSuspention = 1.f - controller->wheelRR->targetPosition;
    }
    isLastest = true;
    ShowPurchasePanel();
    // The button stays hidden until a slider is moved, as there is nothing new to buy yet.
    ShowBuyButton(false);
    GarageCategory::Open();
}

void WheelSuspentionCategory::Close() {
    // Cleared before the inherited step, so that a refresh from here on gives an unbought car the
    // default and not the noted heights.
    isLastest = false;
    GarageCategory::Close();
}

void WheelSuspentionCategory::Refresh() {
    int car = this->car();
    if (prefs().GetInt(keys::WheelSuspention(car)) == kBoughtMark) {
        ChangeForntSuspention(prefs().GetFloat(keys::FrontWheelSuspention(car), kDefaultSetting));
        ChangeRearSuspention(prefs().GetFloat(keys::RearWheelSuspention(car), kDefaultSetting));
    } else if (isLastest) {
        ChangeForntSuspention(LastFrontSuspention);
        ChangeRearSuspention(LastRearSuspention);
    } else {
        ChangeForntSuspention(kDefaultSetting);
        ChangeRearSuspention(kDefaultSetting);
    }
}

void WheelSuspentionCategory::Buy() {
    // A refused payment returns before any key is written, so a tried height is not kept. The
    // bought mark is not checked here: a car with a bought pair pays again and the new pair
    // replaces the old.
    if (!Pay(WheelSuspentionPrice)) return;
    int car = this->car();
    // Refresh reads the stored heights only when this mark is set, so mark and heights belong
    // together. Both axles are stored even if only one slider was moved.
    prefs().SetInt(keys::WheelSuspention(car), kBoughtMark);
    prefs().SetFloat(keys::FrontWheelSuspention(car), SliderValue(FrontSuspentionSlider));
    prefs().SetFloat(keys::RearWheelSuspention(car), SliderValue(RearSuspentionSlider));
    Manager(1);
}

} // namespace kestrion
