// The hue/saturation/value picker both paint pickers share: a hue bar, a saturation/value
// square, their knobs and a swatch. It writes every colour it makes straight into one material
// of the viewed car; whether the colour is bought and stored is the garage's business.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/ui/Slider.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace kestrion {

class HsvColorPicker : public engine::Component {
    KES_COMPONENT(HsvColorPicker, engine::Component)

public:
    using Color = engine::Color;

    engine::Color _color = Color::Black();
    std::function<void(Color)> _onValueChange;
    std::function<void()> _update;
    engine::Color maincolor = Color::Black();
    std::shared_ptr<engine::Material> CarMat;
    engine::Ref<engine::Component> SPMmtl; // the garage controller
    engine::Ref<engine::Slider> ReflectionSlider;

    // Working state, rebuilt by every Setup.
    engine::GameObject *satvalGO = nullptr, *satvalKnob = nullptr, *hueGO = nullptr,
                       *hueKnob = nullptr, *result = nullptr;
    std::array<Color, 6> hueColors{};
    std::array<Color, 4> satvalColors{};
    std::shared_ptr<engine::Texture2D> hueTex, satvalTex;
    float Hue = 0, Saturation = 0, Value = 0;
    engine::Vector2 hueSz, satvalSz;
    std::function<void()> resetSatValTexture, applyHue, applySaturationValue, idle, dragH, dragSV;

    Color GetColor() const { return _color; }
    void SetColor(Color c) { Setup(c); }

    void UpdateSliderMat();
    void Setup(Color inputColor);
    void SetRandomColor();
    void SetOnValueChangeCallback(std::function<void(Color)> onValueChange) {
        _onValueChange = std::move(onValueChange);
    }
    static void RGBToHSV(Color color, float& h, float& s, float& v);
    bool GetLocalMouse(engine::GameObject* go, engine::Vector2& result) const;
    engine::Vector2 GetWidgetSize(engine::GameObject* go) const;
    engine::GameObject* GO(const std::string& name) const;

    void Start() override;
    void Update() override;

    // The material colour property this picker edits.
    const std::string& colorProperty() const { return colorProperty_; }

protected:
    // `followCabin`: after each applied colour, let the garage bring the special cabin along.
    HsvColorPicker(std::string colorProperty, bool followCabin)
        : colorProperty_(std::move(colorProperty)), followCabin_(followCabin) {}

private:
    void ApplyColorToMaterial();
    bool PointerPressed() const;
    bool PointerReleased() const;
    engine::Vector2 PointerPosition() const;

    std::string colorProperty_;
    bool followCabin_;
};

} // namespace kestrion
