// The driving benchmark set-up and its wall-clock timing.
#include "platform/vehicle/DriveBenchmark.h"

#include "platform/physics/PhysicsWorld.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

namespace vehicle {

namespace {
// Builds an engine on its own temporary profile directory, puts a bot-driven car on the course and
// times it frame by frame. Two fixed-step hooks around the physics service add up the wall time
// between them. The benchmark takes readings before and after its loop and works with the
// differences, so building the scene and the first frame stay out of the result.
double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}
} // namespace

DriveScenario::DriveScenario(const CarTuning& carTuning, const CourseLayout& courseLayout) {
    std::random_device random;
    profile_ = std::filesystem::temp_directory_path() /
               ("kestrion-drive-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(profile_);
    engine::EngineConfig config;
    config.profileDir = profile_;
    config.headless = true;
    config.echoLog = false;
    engine_ = std::make_unique<engine::Engine>(config);

    // The physics step is timed between a hook just before and one just after the world's.
    engine_->OnFixedStep([this](float) { stepStarted_ = WallSeconds(); });
    // This request has to stay between the two hook registrations: moved before or after both, the
    // timed span would no longer enclose the physics step.
    engine_->Service<engine::PhysicsWorld>();
    engine_->OnFixedStep([this](float) { physicsSeconds_ += WallSeconds() - stepStarted_; });

    engine::Scene& scene = engine_->world().activeScene();
    course_ = BuildTestCourse(scene, courseLayout);
    car_ = BuildTestCar(scene, carTuning);
    car_.controller->ResetTo(course_.startPosition, course_.startRotation);
    car_.controller->StartEngine();
    bot_ = &car_.root->AddComponent<DrivingBot>();
    bot_->waypoints = course_.waypoints;
    bot_->loop = true;
}

DriveScenario::~DriveScenario() {
    // The engine goes first so that it is no longer using the profile directory when that is
    // removed. The error code overload keeps a failed removal from throwing out of the destructor.
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(profile_, ignored);
}

DriveBenchResult RunDriveBenchmark(double gameSeconds) {
    DriveScenario scenario;
    scenario.Frame(); // settles the build: shapes, first Start calls
    double physicsBefore = scenario.physicsSeconds();
    double gameBefore = scenario.gameSeconds();
    DriveBenchResult result;
    double started = WallSeconds();
    // Whole frames only, so the run can pass the target by part of a frame, and the game time is
    // read back afterwards. A target of zero or less runs no frames and leaves the per-frame
    // figures at 0.
    while (scenario.gameSeconds() - gameBefore < gameSeconds) {
        scenario.Frame();
        ++result.frames;
    }
    result.wallSeconds = WallSeconds() - started;
    result.gameSeconds = scenario.gameSeconds() - gameBefore;
    result.xRealTime = result.wallSeconds > 0 ? result.gameSeconds / result.wallSeconds : 0;
    double physics = scenario.physicsSeconds() - physicsBefore;
    if (result.frames > 0) {
        result.physicsMicrosPerFrame = physics / result.frames * 1e6;
        // What is left after physics: 600 frames in 0.030 s with 0.012 s of physics give 20 us and
        // 30 us per frame.
        result.otherMicrosPerFrame = (result.wallSeconds - physics) / result.frames * 1e6;
    }
    result.laps = scenario.bot().laps();
    result.resets = scenario.bot().resets();
    return result;
}

std::string DescribeDriveBench(const DriveBenchResult& r) {
    char text[320];
    std::snprintf(text, sizeof text,
                  "%.0f s of driving in %.3f s (%ld frames of 1/60 s), %d laps, %d resets\n"
                  "per frame: physics %.2f us, everything else %.2f us\n"
                  "%.0f x real time",
                  r.gameSeconds, r.wallSeconds, r.frames, r.laps, r.resets, r.physicsMicrosPerFrame,
                  r.otherMicrosPerFrame, r.xRealTime);
    return text;
}

double BenchDrive(double gameSeconds) {
    return RunDriveBenchmark(gameSeconds).xRealTime;
}

} // namespace vehicle
