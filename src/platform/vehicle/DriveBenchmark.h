// The driving benchmark: a headless engine with the hilly test course and a stock car that
// the bot drives round and round on frames of 1/60 s. DriveScenario is the set-up (also for
// demos and Google Benchmark); BenchDrive times it on the wall clock, the one place here that
// reads it.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/vehicle/CarAssembly.h"
#include "platform/vehicle/DrivingBot.h"
#include "platform/vehicle/TestCourse.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vehicle {

class DriveScenario {
public:
    explicit DriveScenario(const CarTuning& car = {}, const CourseLayout& course = {});
    ~DriveScenario();
    DriveScenario(const DriveScenario&) = delete;
    DriveScenario& operator=(const DriveScenario&) = delete;

    static constexpr double kFrameSeconds = 1.0 / 60;
    void Frame() { engine_->Frame(kFrameSeconds); }
    engine::Engine& engine() { return *engine_; }
    const CarAssembly& car() const { return car_; }
    DrivingBot& bot() { return *bot_; }
    double gameSeconds() const { return engine_->time().time; }
    // Wall-clock seconds spent in physics steps (Bullet and the cars' drive) so far.
    double physicsSeconds() const { return physicsSeconds_; }

private:
    std::filesystem::path profile_;
    std::unique_ptr<engine::Engine> engine_;
    TestCourse course_;
    CarAssembly car_;
    DrivingBot* bot_ = nullptr;
    double physicsSeconds_ = 0;
    double stepStarted_ = 0;
};

struct DriveBenchResult {
    double gameSeconds = 0;
    double wallSeconds = 0;
    double xRealTime = 0; // game seconds per wall second
    double physicsMicrosPerFrame = 0;
    double otherMicrosPerFrame = 0; // the rest of the frame: components, bot, routines
    long frames = 0;
    int laps = 0;
    int resets = 0;
};

DriveBenchResult RunDriveBenchmark(double gameSeconds);
// A few lines for a console: the cost split, then "N x real time" as the last line.
std::string DescribeDriveBench(const DriveBenchResult& result);
// The "x real time" factor of RunDriveBenchmark.
double BenchDrive(double gameSeconds);

} // namespace vehicle
