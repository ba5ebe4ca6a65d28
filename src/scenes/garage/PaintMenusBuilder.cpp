// Paint menus wired to the paint categories, and the paint shop's materials.
#include "scenes/garage/PaintMenusBuilder.h"

#include "garage/CarBodyColorCategory.h"
#include "garage/CarRimColorCategory.h"
#include "garage/WindowColorCategory.h"
#include "scenes/garage/ColorPickerWidget.h"
#include "scenes/garage/PaintData.h"

namespace scenes {

namespace {

using engine::GameObject;
using kestrion::CategoryInfo;
using kestrion::PaintCategory;

// Gives the body, rim and window paint categories their menus and sets up the materials they need.
// One template builds all three: it creates the category's panel, picker and slider, hands the
// same slider to both category and picker, and adds the strip button. Slider moves and the factory
// button call the garage by handler name, while the random button calls the picker itself. The
// categories must already be on the garage, because they are looked up there and filled in, not
// created.
constexpr ui::Place kPicker{{-300, -6}, {240, 200}};
// The slider shares its row with its label, spanning x from -150 to 330 with the label from 370 to
// 570; the buttons below span 10 to 250 and 280 to 520. The picker ends at -180, clear of both
// rows.
constexpr float kSliderRow = 22, kButtonRow = -52;

// How one paint category's menu is made: its title and strip label, its price, its slider.
struct PaintMenuLayout {
    const char* text; // the key of its title in the paint texts
    int price;
    int slot; // in the strip's personal section
    const char* sliderName;
    const char* sliderHandler;
};

// The category's menu with its picker, reflection slider, factory and random colour buttons,
// and its button in the strip; returns the picker, bound to the garage.
template <class Picker, class Category>
Picker& PaintMenu(const GarageUi& g, const PaintData& paint, Category& category,
                  const PaintMenuLayout& layout) {
    const InterfaceData& look = g.art.ui;
    const CategoryInfo& info = Category::kInfo;
    category.price = layout.price;
    GameObject& menu = g.CategoryMenu(info, paint.Text(layout.text));
    auto& picker = garage::ColorPickerWidget(menu, "ColorPicker", kPicker).AddComponent<Picker>();
    picker.SPMmtl = g.garage;
    ui::Label(menu, std::string(layout.sliderName) + "Label", paint.Text("reflection"),
              {{470, kSliderRow}, {200, 40}}, 26, look.Colour("text"),
              engine::TextAnchor::MiddleRight);
    engine::Slider& slider = ui::Slider(menu, layout.sliderName, {{90, kSliderRow}, {480, 28}},
                                        paint.reflection.minValue, paint.reflection.maxValue,
                                        PaintCategory::kStandardReflection,
                                        look.Colour("sliderBack"), look.Colour("sliderFill"));
    // Attached after the slider has its starting value, so building the menu does not call the
    // handler. The handler name differs per category, as all three sliders report to the same
    // garage object.
    ui::OnChange(slider, {&g.garage, layout.sliderHandler, {}});
    category.slider = slider;
    picker.ReflectionSlider = slider;
    auto button = [&](const char* name, const char* text, float x, const ui::Call& call) {
        ui::Button(menu, name, paint.Text(text), {{x, kButtonRow}, {240, 52}},
                   look.Colour("panelLight"), look.Colour("text"), call);
    };
    button("FactoryColor", "factoryColour", 400, {&g.garage, info.manager, 3});
    button("RandomColor", "randomColour", 130, {&picker, "SetRandomColor", {}});
    g.StripButton(GarageUi::kPersonal, layout.slot, paint.Text(layout.text), info);
    return picker;
}

// The property has to be the one the shader uses for its colour: the callers below pass
// "_BaseColor" with "Paint" and "_DiffuseColor" with "Glass".
std::shared_ptr<engine::Material> Paint(const char* name, const char* shader, const char* property,
                                        engine::Color colour) {
    auto m = std::make_shared<engine::Material>(name, shader);
    m->SetColor(property, colour);
    return m;
}

} // namespace

void BuildPaintMenus(const GarageUi& g) {
    PaintData paint = LoadPaintData(g.garage.engine());
    kestrion::SportiMenuManager& garage = g.garage;
    garage.CabinBlackMaterial = Paint("CabinBlack", "Paint", "_BaseColor", paint.cabinBlack);
    garage.CabinBlackMaterial->SetFloat(PaintCategory::kReflectionProperty, 0.3f);

    auto& body = *garage.Find<kestrion::CarBodyColorCategory>();
    // The braces follow the field order of PaintMenuLayout: text key, price, slot, slider name,
    // slider handler. Slots 0, 1 and 2 put body, rims and windows side by side from the right end
    // of the strip.
    body.CCPScript = PaintMenu<kestrion::CUIColorPicker>(
        g, paint, body, {"body", paint.bodyPrice, 0, "ReflectionSlider", "ChangeReflectColor"});
    auto& rim = *garage.Find<kestrion::CarRimColorCategory>();
    rim.RimCCPScript = PaintMenu<kestrion::CUIColorPicker>(
        g, paint, rim, {"rims", paint.rimPrice, 1, "RimReflectionSlider", "ChangeRimReflectColor"});
    auto& window = *garage.Find<kestrion::WindowColorCategory>();
    window.CarWindowDefault =
        Paint("CarWindowDefault", "Glass", "_DiffuseColor", paint.factoryWindowTint);
    window.WindowColorReflect = paint.windowReflection;
    // Windows use their own picker class; the template needs from it the same members, SPMmtl and
    // ReflectionSlider, and a "SetRandomColor" handler.
    window.WindowCCPScript = PaintMenu<kestrion::CUIColorPickerWin>(
        g, paint, window,
        {"windows", paint.windowPrice, 2, "WindowReflectionSlider", "ChangeWindowReflectColor"});
}

} // namespace scenes
