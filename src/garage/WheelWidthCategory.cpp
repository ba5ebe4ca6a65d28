// Tyre width per axle on the viewed car's visual wheels.
#include "garage/WheelWidthCategory.h"

#include "foundation/ProfileKeys.h"
#include "platform/prefs/PrefStore.h"

#include <cmath>

namespace kestrion {

// Stretches the viewed car's visual wheels sideways, one slider for each axle, and sells both
// widths for one price. Slider moves scale the wheels directly and show the purchase panel, while
// Refresh goes through SetAxle, which also moves the slider but without notification. Buy stores
// the two widths per car behind one bought mark; without that mark Refresh uses the widths noted
// by Open.
KES_REFLECT(WheelWidthCategory) {
    using C = WheelWidthCategory;
    RegisterManager(t);
    t.Handler("FrontWheelWidth", &C::FrontWheelWidth);
    t.Handler("RearWheelWidth", &C::RearWheelWidth);
    t.Field("WheelWidthPrice", &C::WheelWidthPrice);
    t.Field("FrontwidthSlider", &C::FrontwidthSlider);
    t.Field("RearwidthSlider", &C::RearwidthSlider);
    t.Field("LastFrontwidth", &C::LastFrontwidth);
    t.Field("LastRearwidth", &C::LastRearwidth);
    t.Field("WheelWidthId", &C::WheelWidthId);
}

namespace {
// The result points into the car's record and is null without one, so it should be fetched again
// after the viewed car changes.
const CarSportiManager::Objects* Axle(const CarSportiManager* record, bool front) {
    return record ? (front ? &record->FrontWheel : &record->RearWheel) : nullptr;
}
} // namespace

// Height and depth come from the first wheel and go to both, so a width of 1.2 on a scale of 1,
// 0.9, 0.9 gives 1.2, 0.9, 0.9. Without a first wheel, or with a width that is zero, negative or
// not a number, nothing changes. Objects after the second are left alone.
void WheelWidthCategory::ScaleAxle(float width, bool front) {
    const CarSportiManager::Objects* wheels = Axle(garage.ViewedRecord(), front);
    if (!wheels || wheels->empty() || !(*wheels)[0] || !std::isfinite(width) || width <= 0) return;
    engine::Vector3 scale = (*wheels)[0]->transform().localScale();
    for (size_t i = 0; i < 2 && i < wheels->size(); ++i)
        if ((*wheels)[i]) (*wheels)[i]->transform().SetLocalScale({width, scale.y, scale.z});
}

void WheelWidthCategory::SetAxle(const engine::Ref<engine::Slider>& slider, float width,
                                 bool front) {
    if (!slider) return ScaleAxle(width, front);
    // Without the slider's change handler: a refresh must not show the purchase panel.
    slider->SetValueWithoutNotify(std::isfinite(width) ? width : slider->minValue);
    // The slider's own value is used, not the one passed in: with a range of 0.8 to 1.4, a width
    // of 2 scales the wheels to 1.4.
    ScaleAxle(slider->value(), front);
}

void WheelWidthCategory::ShowPurchase() {
    ShowPurchasePanel();
    ShowBuyButton(true);
    ShowPrice(WheelWidthPrice);
}

void WheelWidthCategory::FrontWheelWidth() {
    ShowPurchase();
    // The slider already stands where the player put it, so only the wheels need to follow.
    if (FrontwidthSlider) ScaleAxle(FrontwidthSlider->value(), true);
}

void WheelWidthCategory::RearWheelWidth() {
    ShowPurchase();
    if (RearwidthSlider) ScaleAxle(RearwidthSlider->value(), false);
}

void WheelWidthCategory::Open() {
    const CarSportiManager* record = garage.ViewedRecord();
    for (bool front : {true, false}) {
        const CarSportiManager::Objects* wheels = Axle(record, front);
        if (wheels && wheels->size() > 1 && (*wheels)[1])
            (front ? LastFrontwidth : LastRearwidth) = (*wheels)[1]->transform().localScale().x;
    }
    ShowPurchasePanel();
    ShowBuyButton(false);
    GarageCategory::Open();
}

void WheelWidthCategory::Refresh() {
    int car = this->car();
    if (prefs().GetInt(keys::WheelWidth(car)) == kBoughtMark) {
        SetAxle(FrontwidthSlider, prefs().GetFloat(keys::FrontWheelWidth(car)), true);
        SetAxle(RearwidthSlider, prefs().GetFloat(keys::RearWheelWidth(car)), false);
    } else {
        SetAxle(FrontwidthSlider, LastFrontwidth, true);
        SetAxle(RearwidthSlider, LastRearwidth, false);
    }
}

void WheelWidthCategory::Buy() {
    if (!Pay(WheelWidthPrice)) return;
    int car = this->car();
    prefs().SetInt(keys::WheelWidth(car), kBoughtMark);
    // A missing slider leaves its key as it was, so no made-up width is stored for that axle.
    if (FrontwidthSlider) prefs().SetFloat(keys::FrontWheelWidth(car), FrontwidthSlider->value());
    if (RearwidthSlider) prefs().SetFloat(keys::RearWheelWidth(car), RearwidthSlider->value());
    Manager(1);
}

} // namespace kestrion
