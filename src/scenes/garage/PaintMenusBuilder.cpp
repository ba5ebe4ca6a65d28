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

constexpr ui::Place kPicker{{-300, -6}, {240, 200}};
constexpr float kSliderRow = 22, kButtonRow = -52;

struct PaintMenu {
    GameObject& menu;
    GameObject& picker;
};

// The menu with its picker widget, reflection slider and reset button; the caller puts the
// picker component on the widget.
PaintMenu Menu(const GarageUi& g, const PaintData& paint, PaintCategory& category,
               const CategoryInfo& info, const std::string& title, const char* sliderName,
               const char* sliderHandler) {
    const InterfaceData& look = g.art.ui;
    GameObject& menu = g.CategoryMenu(info, title);
    GameObject& picker = garage::ColorPickerWidget(menu, "ColorPicker", kPicker);
    ui::Label(menu, std::string(sliderName) + "Label", paint.Text("reflection"),
              {{470, kSliderRow}, {200, 40}}, 26, look.Colour("text"),
              engine::TextAnchor::MiddleRight);
    engine::Slider& slider =
        ui::Slider(menu, sliderName, {{90, kSliderRow}, {480, 28}}, paint.reflection.minValue,
                   paint.reflection.maxValue, PaintCategory::kStandardReflection,
                   look.Colour("sliderBack"), look.Colour("sliderFill"));
    ui::OnChange(slider, {&g.garage, sliderHandler, {}});
    category.slider = slider;
    ui::Button(menu, "FactoryColor", paint.Text("factoryColour"), {{400, kButtonRow}, {240, 52}},
               look.Colour("panelLight"), look.Colour("text"), {&g.garage, info.manager, 3});
    return {menu, picker};
}

template <class Picker>
Picker& AddPicker(const GarageUi& g, const PaintData& paint, const PaintMenu& m) {
    auto& picker = m.picker.AddComponent<Picker>();
    picker.SPMmtl = g.garage;
    ui::Button(m.menu, "RandomColor", paint.Text("randomColour"), {{130, kButtonRow}, {240, 52}},
               g.art.ui.Colour("panelLight"), g.art.ui.Colour("text"),
               {&picker, "SetRandomColor", {}});
    return picker;
}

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
    body.price = paint.bodyPrice;
    PaintMenu bodyMenu = Menu(g, paint, body, body.kInfo, paint.Text("body"), "ReflectionSlider",
                              "ChangeReflectColor");
    body.CCPScript = AddPicker<kestrion::CUIColorPicker>(g, paint, bodyMenu);
    g.StripButton(GarageUi::kPersonal, 0, paint.Text("body"), body.kInfo);

    auto& rim = *garage.Find<kestrion::CarRimColorCategory>();
    rim.price = paint.rimPrice;
    PaintMenu rimMenu = Menu(g, paint, rim, rim.kInfo, paint.Text("rims"), "RimReflectionSlider",
                             "ChangeRimReflectColor");
    rim.RimCCPScript = AddPicker<kestrion::CUIColorPicker>(g, paint, rimMenu);
    g.StripButton(GarageUi::kPersonal, 1, paint.Text("rims"), rim.kInfo);

    auto& window = *garage.Find<kestrion::WindowColorCategory>();
    window.price = paint.windowPrice;
    window.CarWindowDefault =
        Paint("CarWindowDefault", "Glass", "_DiffuseColor", paint.factoryWindowTint);
    window.WindowColorReflect = paint.windowReflection;
    PaintMenu windowMenu = Menu(g, paint, window, window.kInfo, paint.Text("windows"),
                                "WindowReflectionSlider", "ChangeWindowReflectColor");
    window.WindowCCPScript = AddPicker<kestrion::CUIColorPickerWin>(g, paint, windowMenu);
    g.StripButton(GarageUi::kPersonal, 2, paint.Text("windows"), window.kInfo);
}

} // namespace scenes
