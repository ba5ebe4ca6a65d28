// The garage rig with the paint shop wired as the garage screen wires it: the three pickers on
// their widgets, the reflection sliders, prices, the factory window tint, the cabin material,
// the body meshes and special items of the real car models, and one decal material. Drags go
// through the mouse as a player's would.
#pragma once

#include "garage/CarBodyColorCategory.h"
#include "garage/CarRimColorCategory.h"
#include "garage/GarageRig.h"
#include "garage/WindowColorCategory.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"
#include "scenes/cars/CarParts.h"
#include "scenes/garage/ColorPickerWidget.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {

// Construction only wires the shop and never calls Start, so a test can still set coins or stored
// values first. A test then drags on a picker, which runs real engine frames through Mouse, and
// reads the result from the car's record or from the meshes.
class PaintRig : public GarageRig {
public:
    // The three prices differ, so a charge for the wrong part shows in the coins that remain.
    static constexpr int kBodyPrice = 1500, kRimPrice = 700, kWindowPrice = 500;
    static constexpr engine::Color kFactoryTint{0.14f, 0.17f, 0.2f, 0.62f};

    kestrion::CarBodyColorCategory& body;
    kestrion::CarRimColorCategory& rim;
    kestrion::WindowColorCategory& window;
    // The garage holds this same material object, so a change it makes to the decal is visible
    // here without a lookup.
    std::shared_ptr<engine::Material> decal = std::make_shared<engine::Material>("Decal", "Lit");

    PaintRig()
        : body(Category<kestrion::CarBodyColorCategory>()),
          rim(Category<kestrion::CarRimColorCategory>()),
          window(Category<kestrion::WindowColorCategory>()) {
        kestrion::SportiMenuManager& g = *garage;
        scenes::CarGarageParts parts = scenes::FindCarGarageParts(*cars);
        g.CarsBody = parts.CarsBody;
        g.SpecialItemObj = parts.SpecialItemObj;
        g.BodyTexturesColor = {decal};
        g.CabinBlackMaterial = std::make_shared<engine::Material>("CabinBlack", "Paint");
        // The canvas has to be set before the Picker calls below, which build their widgets on it.
        canvas_ = &scenes::ui::Canvas(e.scene(), "Canvas");
        body.price = kBodyPrice;
        rim.price = kRimPrice;
        window.price = kWindowPrice;
        // The pickers are 240 wide and 400 apart, which leaves a gap of 160, so a press on one
        // cannot land on its neighbour.
        body.CCPScript = Picker<kestrion::CUIColorPicker>("BodyPicker", {-400, 0});
        rim.RimCCPScript = Picker<kestrion::CUIColorPicker>("RimPicker", {0, 0});
        window.WindowCCPScript = Picker<kestrion::CUIColorPickerWin>("WindowPicker", {400, 0});
        body.slider = ReflectionSlider("ReflectionSlider", "ChangeReflectColor");
        rim.slider = ReflectionSlider("RimReflectionSlider", "ChangeRimReflectColor");
        window.slider = ReflectionSlider("WindowReflectionSlider", "ChangeWindowReflectColor");
        window.CarWindowDefault = std::make_shared<engine::Material>("WindowDefault", "Glass");
        window.CarWindowDefault->SetColor("_DiffuseColor", kFactoryTint);
    }

    // Presses on the picker's square and lets go at (saturation, value): a short drag.
    void DragOnSquare(kestrion::HsvColorPicker& picker, float saturation, float value) {
        engine::Rect r = Rect(picker, "SaturationValue");
        engine::Vector2 at{r.x + saturation * r.width, r.y + value * r.height};
        // The square's top and right edges are just outside it.
        Mouse({std::min(at.x, r.x + r.width - 1), std::min(at.y, r.y + r.height - 1)}, true, false);
        Mouse(at, false, true);
    }
    // A drag along the hue bar from its bottom to `hue` (0..6).
    void DragOnHueBar(kestrion::HsvColorPicker& picker, float hue) {
        engine::Rect r = Rect(picker, "Hue");
        Mouse({r.x + r.width / 2, r.y + 1}, true, false);
        Mouse({r.x + r.width / 2, r.y + hue / 6 * r.height}, false, true);
    }

    engine::Color BodyColor(int car) { return Record(car).CarBody->GetColor("_BaseColor"); }
    float BodyReflection(int car) { return Record(car).CarBody->GetFloat("_ReflectionColor"); }
    // This reads the material the mesh wears, while BodyColor reads the one in the car's record,
    // so a test can tell whether the two agree. The index is not checked and must be within
    // CarsBody. The pointer is for comparing and reading; it owns nothing.
    engine::Material* OnBody(int car) { return MaterialOf(garage->CarsBody[size_t(car)]); }
    engine::Material* OnSpecialItem(int entry) {
        return MaterialOf(garage->SpecialItemObj[size_t(entry)]);
    }

private:
    template <class P> engine::Ref<P> Picker(const char* name, engine::Vector2 at) {
        engine::GameObject& root =
            scenes::garage::ColorPickerWidget(*canvas_, name, {at, {240, 200}});
        // The picker goes on the widget's root because Rect looks for the square and the hue bar
        // as children of the picker's own transform.
        auto& picker = root.AddComponent<P>();
        picker.SPMmtl = *garage;
        return engine::Ref<P>(picker);
    }
    engine::Ref<engine::Slider> ReflectionSlider(const char* name, const char* handler) {
        auto& s = ui->CreateChild(name).AddComponent<engine::Slider>();
        // The starting value is set silently and before the handler is bound, so wiring the
        // sliders does not trigger a reflection change on a half-built rig.
        s.SetValueWithoutNotify(0.5f);
        s.onValueChanged.Bind(*garage, handler);
        return engine::Ref<engine::Slider>(s);
    }
    // The child must exist, as the result of Find is used unchecked. The world rectangle serves
    // directly as mouse coordinates in the drags.
    static engine::Rect Rect(kestrion::HsvColorPicker& picker, const char* child) {
        return picker.transform()
            .Find(child)
            ->gameObject()
            .GetComponent<engine::RectTransform>()
            ->WorldRect();
    }
    // An empty reference or an object without a mesh renderer gives null instead of a crash, so a
    // test can compare the result directly.
    static engine::Material* MaterialOf(const engine::Ref<engine::GameObject>& object) {
        auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
        return renderer ? renderer->material() : nullptr;
    }
    void Mouse(engine::Vector2 at, bool down, bool up) {
        auto& in = e->input();
        // The new input frame begins before the state is written, so the engine frame below sees
        // this press or release. A press counts as held in its own frame; a release does not.
        in.BeginFrame();
        in.mousePosition = at;
        in.mouseDown[0] = down;
        in.mouseUp[0] = up;
        in.mouseHeld[0] = !up;
        e.Frames(1);
    }

    engine::GameObject* canvas_ = nullptr;
};

// The tolerance is absolute and applies to each channel. A mismatch does not stop the test, so one
// call reports every channel that differs, labelled with `what`.
inline void ExpectColor(engine::Color expected, engine::Color actual, const std::string& what,
                        float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.r, actual.r, tolerance) << what;
    EXPECT_NEAR(expected.g, actual.g, tolerance) << what;
    EXPECT_NEAR(expected.b, actual.b, tolerance) << what;
    EXPECT_NEAR(expected.a, actual.a, tolerance) << what;
}

} // namespace testing_support
