// A paint category of the garage: a colour picker bound to one live material of the viewed
// car and a reflection slider. Dragging previews, buying keeps the previewed colour (full price
// every time, a purchase always closes), the free reset (mode 3) puts back the factory colour.
// Opening the menu shows the price and remembers the colour the car had, which closing without
// buying brings back. Body, rims and windows are built on it and say what differs.
//
// Per car and category: the paint state (2 show the last colour, 3 show the bought one, other
// values the factory colour), the last colour, the bought colour and the reflection strength.
#pragma once

#include "foundation/CarSportiManager.h"
#include "garage/GarageCategory.h"
#include "garage/HsvColorPicker.h"
#include "platform/render/Material.h"
#include "platform/ui/Slider.h"

#include <memory>
#include <optional>
#include <string>

namespace kestrion {

class PaintCategory : public GarageCategory {
    KES_COMPONENT(PaintCategory, GarageCategory)

public:
    static constexpr int kShowLast = 2, kShowBought = 3;
    static constexpr float kStandardReflection = 0.5f;
    static constexpr const char* kReflectionProperty = "_ReflectionColor";

    // Registered by each category under its own names ("BodyColorPrice", "ReflectionSlider",
    // "CarColorReflectTemp").
    int price = 0;
    engine::Ref<engine::Slider> slider;
    // The reflection shown while none is stored: the live material's at the last opening.
    float reflectionFallback = kStandardReflection;

    // What the viewed car shows as stored; a stored colour that cannot be read shows the
    // factory colour and is logged.
    engine::Color StoredColor() const;

protected:
    using MaterialRef = std::shared_ptr<engine::Material>;
    struct Paint {
        std::string (*state)(int car);
        std::string (*last)(int car);
        std::string (*bought)(int car);
        std::string (*reflection)(int car);
        const char* colorProperty;
        MaterialRef CarSportiManager::*live;    // on the viewed car's rig record
        MaterialRef CarSportiManager::*factory; // its colour property: the factory colour
    };
    PaintCategory(SportiMenuManager& garage, const CategoryInfo& info, Paint paint)
        : GarageCategory(garage, info), paint_(paint) {}

    virtual HsvColorPicker* Picker() const = 0;
    virtual engine::Color FactoryColor() const;
    virtual float ReflectionFallback() const { return reflectionFallback; }
    // The strength on the live material.
    virtual void ShowReflection(float strength);
    // Steps of one category: on opening before anything else; once the menu is shown (keeps
    // the live reflection as the fallback); after a restore; after a colour is bought or reset
    // (stores the slider's reflection with a purchase).
    virtual void Opening() {}
    virtual void Opened();
    virtual void Restored() {}
    virtual void Stored(bool bought);

    void Open() override;
    void Refresh() override;
    void Special() override; // the free reset
    void Buy() override;

    MaterialRef LiveMaterial() const;
    float SliderValue() const { return slider ? slider->value() : kStandardReflection; }
    const Paint& paint() const { return paint_; }

private:
    std::optional<engine::Color> LiveColor() const;
    engine::Color ReadStored(const std::string& key) const;
    float StoredReflection() const;

    Paint paint_;
};

} // namespace kestrion
