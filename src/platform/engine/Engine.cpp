// The frame loop and the engine's own services.
#include "platform/engine/Engine.h"

#include "platform/http/Client.h"
#include "platform/prefs/PrefStore.h"

namespace engine {

Engine::Engine(const EngineConfig& config) : random_(config.seed) {
    log_.SetEcho(config.echoLog);
    application_.persistentDataPath = config.profileDir;
    application_.assetsPath = config.assetsDir;
    application_.headless = config.headless;
    prefs_ = std::make_unique<prefs::PrefStore>(
        config.profileDir, [this](std::string_view line) { log_.Warning(line); });
    http_ = std::make_unique<http::Client>();
    routines_ = std::make_unique<RoutineScheduler>(time_, log_);
    world_ = std::make_unique<World>(*this);
    scenes_ = std::make_unique<SceneManager>(*world_, log_);
}

Engine::~Engine() {
    // Objects go first: their OnDestroy may still reach services and routines.
    scenes_.reset();
    world_.reset();
    routines_.reset();
    services_.clear();
    http_.reset();
    prefs_.reset();
}

void Engine::Frame(double frameSeconds) {
    time_.BeginFrame(frameSeconds);
    for (auto& hook : frameBeginHooks_)
        hook();
    // Web answers complete here, so the routines awaiting them resume in this frame.
    http_->Poll();

    fixedAccumulator_ += time_.deltaTime;
    while (time_.timeScale > 0 && !time_.held() && fixedAccumulator_ >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        ++time_.fixedStepCount;
        time_.inFixedStep = true;
        world_->RunFixedUpdate();
        for (auto& hook : fixedStepHooks_)
            hook(time_.fixedDeltaTime);
        time_.inFixedStep = false;
    }

    world_->RunStart();
    world_->RunUpdate();
    routines_->ResumeFrameWaits();
    world_->RunLateUpdate();
    for (auto& hook : renderHooks_)
        hook();
    routines_->ResumeEndOfFrameWaits();
    world_->FlushDestroys();
    scenes_->Step();
    prefs_->Pump();
    // Headless frames run far faster than real time: outside work started in this frame (a web
    // request, a picture being written) is waited for here, so it completes before the next
    // frame on every run.
    if (application_.headless) {
        http_->Settle();
        for (auto& hook : settleHooks_)
            hook();
    }
}

} // namespace engine
