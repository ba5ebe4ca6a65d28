// The engine: clocks, input, the world of objects, scenes, routines, the profile store and the
// services the rest of the platform adds. One frame runs in a fixed order:
// input -> fixed steps (physics and its events) -> Start -> Update -> routines -> LateUpdate
// -> render -> end-of-frame routines -> deferred destroys -> scene switch; headless, the web
// requests in flight and the pictures being written are then waited for, so each completes in
// the frame it started in.
#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace prefs {
class PrefStore;
}
namespace http {
class Client;
}

namespace engine {

struct EngineConfig {
    std::filesystem::path profileDir; // where the profile store lives
    std::filesystem::path assetsDir;
    uint32_t seed = 1;
    bool headless = true;
    bool echoLog = true;
};

class Engine {
public:
    explicit Engine(const EngineConfig& config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    Input& input() { return input_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    World& world() { return *world_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    prefs::PrefStore& prefs() { return *prefs_; }
    // Web requests; routines await them with WaitUntilDone(request).
    http::Client& http() { return *http_; }
    Application& application() { return application_; }
    DeviceClock& clock() { return clock_; }
    int64_t NowEpochSeconds() const { return clock_.NowEpochSeconds(time_.realtimeSinceStartup); }

    GameObject* FindWithTag(std::string_view tag) const { return world_->FindWithTag(tag); }
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const {
        return world_->FindGameObjectsWithTag(tag);
    }
    GameObject* Find(std::string_view path) const { return world_->Find(path); }
    void Destroy(GameObject& object) { world_->Destroy(object); }
    void DontDestroyOnLoad(GameObject& object) { world_->DontDestroyOnLoad(object); }

    // One frame of `frameSeconds` real time (fixed when headless, measured on the desktop).
    void Frame(double frameSeconds);

    // Per-frame hooks of the platform services, in registration order.
    void OnFrameBegin(std::function<void()> hook) { frameBeginHooks_.push_back(std::move(hook)); }
    void OnFixedStep(std::function<void(float)> hook) {
        fixedStepHooks_.push_back(std::move(hook));
    }
    void OnRender(std::function<void()> hook) { renderHooks_.push_back(std::move(hook)); }
    // Headless only, at the end of a frame: waits for a service's outside work under way.
    void OnSettle(std::function<void()> hook) { settleHooks_.push_back(std::move(hook)); }

    // Services by type, made on first use from (Engine&) unless installed beforehand.
    template <class T> T& Service() {
        auto it = services_.find(typeid(T));
        if (it == services_.end()) {
            auto made = std::make_shared<T>(*this);
            it = services_.emplace(typeid(T), std::shared_ptr<void>(made)).first;
        }
        return *static_cast<T*>(it->second.get());
    }
    template <class T> void SetService(std::shared_ptr<T> service) {
        services_[typeid(T)] = std::shared_ptr<void>(std::move(service));
    }
    template <class T> T* FindService() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    Time time_;
    Input input_;
    Log log_;
    Random random_;
    Application application_;
    DeviceClock clock_;
    std::unique_ptr<prefs::PrefStore> prefs_;
    std::unique_ptr<http::Client> http_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::function<void()>> frameBeginHooks_;
    std::vector<std::function<void(float)>> fixedStepHooks_;
    std::vector<std::function<void()>> renderHooks_;
    std::vector<std::function<void()>> settleHooks_;
    double fixedAccumulator_ = 0;
};

} // namespace engine
