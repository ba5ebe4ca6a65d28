// One frame of a paint picker drag: the colour computed, the square's texture refilled, the
// material written and the swatch tinted; in the garage also car 10's cabin following the
// body. Aim: well under 50 microseconds a step; the picker's textures are built by Setup
// only, which the last benchmark shows for contrast.
#include "garage/CUIColorPicker.h"
#include "garage/SportiMenuManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/cars/CarFactory.h"
#include "scenes/cars/CarParts.h"
#include "scenes/garage/ColorPickerWidget.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {
using kestrion::CUIColorPicker;

CUIColorPicker& MakePicker(engine::Engine& e, std::shared_ptr<engine::Material> material) {
    auto& canvas = scenes::ui::Canvas(e.world().activeScene(), "Canvas");
    // Square x 384..768, y 232..616; hue bar x 832..896.
    auto& root = scenes::garage::ColorPickerWidget(canvas, "Picker", {{0, 0}, {512, 512}});
    auto& picker = root.AddComponent<CUIColorPicker>();
    picker.CarMat = std::move(material);
    e.Frame(1.0 / 60);
    return picker;
}

template <class Body> void WithPicker(benchmark::State& state, Body body) {
    auto profile = std::filesystem::temp_directory_path() / "kestrion-bench-picker";
    std::filesystem::remove_all(profile);
    auto assets =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    {
        engine::Engine e({profile, assets, 1, true, false});
        auto material = std::make_shared<engine::Material>("Body", "Paint");
        material->SetColor("_BaseColor", {0.8f, 0.2f, 0.1f, 1});
        body(state, e, MakePicker(e, material));
    }
    std::filesystem::remove_all(profile);
}

// Presses on the hue bar and drags up and down it, one step a benchmark iteration.
void DragHueBar(benchmark::State& s, engine::Engine& e, CUIColorPicker& picker) {
    auto& in = e.input();
    in.mousePosition = {860, 300}; // on the hue bar
    in.mouseDown[0] = true;
    picker.Update(); // idle sees the press
    in.mouseDown[0] = false;
    float y = 232;
    for (auto _ : s) {
        y = y >= 616 ? 232 : y + 1;
        in.mousePosition = {860, y};
        picker.Update();
        benchmark::DoNotOptimize(picker.CarMat->GetColor("_BaseColor"));
    }
}

void BM_PickerDragStep(benchmark::State& state) {
    WithPicker(state, DragHueBar);
}
BENCHMARK(BM_PickerDragStep)->Unit(benchmark::kMicrosecond);

// The body picker of the garage on car 10's paint, whose cabin follows every step.
void BM_BodyPickerDragStepInTheGarage(benchmark::State& state) {
    WithPicker(state, [](benchmark::State& s, engine::Engine& e, CUIColorPicker& picker) {
        engine::GameObject& cars = scenes::BuildCarContainer(e.world().activeScene());
        auto& garage = e.world()
                           .activeScene()
                           .CreateObject("Garage")
                           .AddComponent<kestrion::SportiMenuManager>();
        garage.SetEnabled(false);
        for (engine::Transform* car : cars.transform().children())
            garage.Cars.emplace_back(car->gameObject());
        scenes::CarGarageParts parts = scenes::FindCarGarageParts(cars);
        garage.CarsBody = parts.CarsBody;
        garage.SpecialItemObj = parts.SpecialItemObj;
        picker.SPMmtl = garage;
        picker.CarMat = garage.Cars[10]->GetComponent<kestrion::CarSportiManager>()->CarBody;
        picker.UpdateSliderMat();
        DragHueBar(s, e, picker);
    });
}
BENCHMARK(BM_BodyPickerDragStepInTheGarage)->Unit(benchmark::kMicrosecond);

void BM_PickerSetup(benchmark::State& state) {
    WithPicker(state, [](benchmark::State& s, engine::Engine&, CUIColorPicker& picker) {
        for (auto _ : s)
            picker.Setup({0.3f, 0.5f, 0.7f, 1});
    });
}
BENCHMARK(BM_PickerSetup)->Unit(benchmark::kMicrosecond);

} // namespace
