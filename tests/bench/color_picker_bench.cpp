// One frame of a paint picker drag: the colour computed, the square's texture refilled, the
// material written and the swatch tinted. Aim: well under 50 microseconds a step; the
// picker's textures are built by Setup only, which the second benchmark shows for contrast.
#include "garage/CUIColorPicker.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {
using kestrion::CUIColorPicker;

CUIColorPicker& MakePicker(engine::Engine& e, std::shared_ptr<engine::Material> material) {
    auto& root = e.world().activeScene().CreateObject("Picker");
    root.AddComponent<engine::RectTransform>().Place({0, 0}, {400, 400});
    auto widget = [](engine::GameObject& parent, const char* name, engine::Vector2 at,
                     engine::Vector2 size) -> engine::GameObject& {
        auto& go = parent.CreateChild(name);
        auto& rt = go.AddComponent<engine::RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = at;
        rt.sizeDelta = size;
        go.AddComponent<engine::Image>();
        return go;
    };
    widget(widget(root, "SaturationValue", {0, 0}, {256, 256}), "Knob", {0, 0}, {12, 12});
    widget(widget(root, "Hue", {300, 0}, {40, 300}), "Knob", {20, 0}, {44, 8});
    widget(root, "Result", {300, 320}, {60, 60});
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

void BM_PickerDragStep(benchmark::State& state) {
    WithPicker(state, [](benchmark::State& s, engine::Engine& e, CUIColorPicker& picker) {
        auto& in = e.input();
        in.mousePosition = {760, 200}; // on the hue bar
        in.mouseDown[0] = true;
        picker.Update(); // idle sees the press
        in.mouseDown[0] = false;
        float y = 160;
        for (auto _ : s) {
            y = y >= 460 ? 160 : y + 1;
            in.mousePosition = {760, y};
            picker.Update();
            benchmark::DoNotOptimize(picker.CarMat->GetColor("_BaseColor"));
        }
    });
}
BENCHMARK(BM_PickerDragStep)->Unit(benchmark::kMicrosecond);

void BM_PickerSetup(benchmark::State& state) {
    WithPicker(state, [](benchmark::State& s, engine::Engine&, CUIColorPicker& picker) {
        for (auto _ : s)
            picker.Setup({0.3f, 0.5f, 0.7f, 1});
    });
}
BENCHMARK(BM_PickerSetup)->Unit(benchmark::kMicrosecond);

} // namespace
