// Scenes by build index. A scene is a plan of build steps; an asynchronous load runs one step a
// frame while the old scene keeps running, holds at progress 0.9 until activation is allowed,
// and swaps the scenes at the end of a frame. A load started while another is still unshown
// replaces it: the last request wins, and no load is left waiting for an activation that the
// scene it was asked from, once gone, can never give.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class World;
class Log;

using BuildStep = std::function<void(Scene&)>;
// Called once per load; the steps it returns build the scene in order.
using ScenePlan = std::function<std::vector<BuildStep>()>;

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Replaced by a later load before it was shown: it will never be done.
    bool superseded() const { return superseded_; }
    int buildIndex() const { return buildIndex_; }
    // While off, the scene is built but not shown and progress stays at exactly 0.9.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int buildIndex_ = -1;
    float progress_ = 0;
    bool done_ = false;
    bool superseded_ = false;
    std::vector<BuildStep> steps;
    size_t stepsDone = 0;
    std::unique_ptr<Scene> scene;
    bool immediate = false;
};

class SceneManager {
public:
    SceneManager(World& world, Log& log) : world_(world), log_(log) {}

    void Register(int buildIndex, std::string name, ScenePlan plan);
    bool IsRegistered(int buildIndex) const { return scenes_.count(buildIndex) > 0; }

    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Replaces the scene at the end of this frame, built whole.
    void LoadScene(int buildIndex);
    // Builds and activates at once; only between frames (start-up, scripts).
    void LoadSceneNow(int buildIndex);
    Scene& GetActiveScene() const;
    bool loading() const { return pending_ != nullptr; }

    // End of frame: one build step of the pending load, or its activation.
    void Step();

private:
    std::shared_ptr<AsyncOperation> Begin(int buildIndex);
    void RunStep(AsyncOperation& op);
    void Finish(AsyncOperation& op);

    struct Definition {
        std::string name;
        ScenePlan plan;
    };
    World& world_;
    Log& log_;
    std::map<int, Definition> scenes_;
    std::shared_ptr<AsyncOperation> pending_; // the one load under way
};

} // namespace engine
