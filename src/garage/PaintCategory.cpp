// The paint categories' shared steps: open, restore, reset and buy over the stored colours.
#include "garage/PaintCategory.h"

#include "foundation/ProfileValues.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

// Previews a paint on the viewed car's live material and keeps its last colour, bought colour and
// reflection in the prefs, with a state that says which colour to show. Open saves the live colour
// as the last one; Buy and Special store a bought one. Refresh goes the other way, from the prefs
// to the material and then to the picker.
KES_REFLECT(PaintCategory) {}

// Looked up on each call, so it follows the viewed car. Without a record it is null, which callers
// must test.
PaintCategory::MaterialRef PaintCategory::LiveMaterial() const {
    CarSportiManager* record = garage.ViewedRecord();
    return record ? record->*paint_.live : nullptr;
}

engine::Color PaintCategory::FactoryColor() const {
    CarSportiManager* record = garage.ViewedRecord();
    MaterialRef factory = record && paint_.factory ? record->*paint_.factory : nullptr;
    return factory ? factory->GetColor(paint_.colorProperty) : engine::Color::White();
}

void PaintCategory::ShowReflection(float strength) {
    if (MaterialRef live = LiveMaterial()) live->SetFloat(kReflectionProperty, strength);
}

void PaintCategory::Opened() {
    if (MaterialRef live = LiveMaterial()) reflectionFallback = live->GetFloat(kReflectionProperty);
}

void PaintCategory::Stored(bool bought) {
    if (bought) prefs().SetFloat(paint_.reflection(car()), SliderValue());
}

std::optional<engine::Color> PaintCategory::LiveColor() const {
    MaterialRef live = LiveMaterial();
    if (!live) return std::nullopt;
    return live->GetColor(paint_.colorProperty);
}

engine::Color PaintCategory::ReadStored(const std::string& key) const {
    if (std::optional<engine::Color> stored = ReadColor(garage.engine(), key)) return *stored;
    Log(key + " holds no colour: the factory colour is shown");
    return FactoryColor();
}

// A state other than these two shows the factory colour.
engine::Color PaintCategory::StoredColor() const {
    switch (prefs().GetInt(paint_.state(car()))) {
    case kShowLast:
        return ReadStored(paint_.last(car()));
    case kShowBought:
        return ReadStored(paint_.bought(car()));
    default:
        return FactoryColor();
    }
}

// Testing for the key keeps a stored reflection of 0 apart from none stored.
float PaintCategory::StoredReflection() const {
    const std::string key = paint_.reflection(car());
    return prefs().HasKey(key) ? prefs().GetFloat(key) : ReflectionFallback();
}

void PaintCategory::Open() {
    Opening();
    garage.SportiBuyId = info().number;
    ShowCaption();
    ShowPrice(price);
    // State and colour are written before the menu changes, so a Refresh from then on reads back
    // the colour the car already shows.
    prefs().SetInt(paint_.state(car()), kShowLast);
    if (std::optional<engine::Color> live = LiveColor())
        SetColor(garage.engine(), paint_.last(car()), *live);
    SetMenu(2);
    Opened();
    ShowBuyButton(true);
    if (garage.SportiSelectBtn) garage.SportiSelectBtn->SetActive(false);
}

void PaintCategory::Refresh() {
    float reflection = StoredReflection();
    if (slider) {
        slider->SetValue(reflection);
        reflection = slider->value(); // within the slider's range
    }
    // Also when the slider already stood there and so ran no handler: the car shows its own.
    ShowReflection(reflection);
    MaterialRef live = LiveMaterial();
    // Must come before the picker is updated, because UpdateSliderMat takes its colour from this
    // material.
    if (live) live->SetColor(paint_.colorProperty, StoredColor());
    if (HsvColorPicker* picker = Picker()) {
        picker->CarMat = live;
        // Knobs on the colour, which comes back as the picker converts it.
        picker->UpdateSliderMat();
    }
    Restored();
}

// Returns to the factory paint without payment, but stores it as the bought colour so that
// StoredColor finds it the usual way.
void PaintCategory::Special() {
    prefs().SetInt(paint_.state(car()), kShowBought);
    SetColor(garage.engine(), paint_.bought(car()), FactoryColor());
    prefs().SetFloat(paint_.reflection(car()), kStandardReflection);
    Stored(false);
    Manager(1);
}

void PaintCategory::Buy() {
    if (!Pay(price)) return; // the preview stays on the car, the menu open
    // Everything is stored before the menu closes, so a Refresh from then on finds the new paint
    // instead of the earlier one. Without a live material the factory colour is stored.
    prefs().SetInt(paint_.state(car()), kShowBought);
    SetColor(garage.engine(), paint_.bought(car()), LiveColor().value_or(FactoryColor()));
    Stored(true);
    Manager(1);
}

} // namespace kestrion
