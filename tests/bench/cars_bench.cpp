// What the car models cost: building the whole container (the menu scene does it in one build
// step, which should stay well inside a frame), and each model alone with the triangles it shows
// (the budget is about 3,000 a car for Mesa's software renderer), and painting the decals,
// treads and flags, which the first car container of a run does.
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/cars/CarFactory.h"
#include "scenes/cars/CarLooks.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

std::filesystem::path Assets() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

// Triangles drawn once the car is shown: renderers whose own flags and parents' are on.
size_t ShownTriangles(const engine::GameObject& car) {
    size_t triangles = 0;
    for (auto* r : car.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        bool shown = true;
        for (const engine::Transform* t = &r->transform(); t && t != &car.transform();
             t = t->parent())
            shown = shown && t->gameObject().activeSelf();
        if (shown && r->mesh) triangles += r->mesh->triangleCount();
    }
    return triangles;
}

class BenchEngine {
public:
    BenchEngine() : profile_(std::filesystem::temp_directory_path() / "kestrion-bench-cars") {
        std::filesystem::remove_all(profile_);
        engine_ = std::make_unique<engine::Engine>(
            engine::EngineConfig{profile_, Assets(), 1, true, false});
    }
    ~BenchEngine() {
        engine_.reset();
        std::filesystem::remove_all(profile_);
    }
    engine::Engine& operator*() { return *engine_; }
    engine::Scene& scene() { return engine_->world().activeScene(); }
    // Destroys an object and lets the end of frame take it away.
    void Drop(engine::GameObject& go) {
        engine_->Destroy(go);
        engine_->Frame(1.0 / 60);
    }

private:
    std::filesystem::path profile_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_CarContainer(benchmark::State& state) {
    BenchEngine e;
    for (auto _ : state) {
        engine::GameObject& container = scenes::BuildCarContainer(e.scene());
        state.PauseTiming();
        e.Drop(container);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CarContainer)->Unit(benchmark::kMillisecond);

void BM_CarModel(benchmark::State& state) {
    BenchEngine e;
    scenes::CarFactory factory(*e);
    engine::GameObject& holder = e.scene().CreateObject("Cars");
    holder.SetActive(false);
    int carId = static_cast<int>(state.range(0));
    size_t triangles = 0;
    for (auto _ : state) {
        engine::GameObject& car = factory.Build(holder, carId);
        state.PauseTiming();
        triangles = ShownTriangles(car);
        e.Drop(car);
        state.ResumeTiming();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_CarModel)->DenseRange(0, scenes::kCarCount - 1)->Unit(benchmark::kMillisecond);

void BM_CarLooks(benchmark::State& state) {
    BenchEngine e;
    for (auto _ : state)
        benchmark::DoNotOptimize(scenes::CarLooks(*e));
}
BENCHMARK(BM_CarLooks)->Unit(benchmark::kMillisecond);

} // namespace
