// Scene loading. A load is built one step per frame at the end of the frame; the swap itself
// happens in a later frame than the last step, so a loading bar sees 0.9 first.
#include "platform/engine/SceneManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, ScenePlan plan) {
    scenes_[buildIndex] = {std::move(name), std::move(plan)};
}

std::shared_ptr<AsyncOperation> SceneManager::Begin(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) {
        log_.Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        return op; // never completes, as a load of a missing scene never does
    }
    if (pending_) {
        pending_->superseded_ = true;
        pending_->steps.clear();
        pending_->scene.reset(); // what it built so far goes with it
    }
    op->steps = it->second.plan();
    op->scene = world_.NewScene(buildIndex, it->second.name);
    pending_ = op;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Begin(buildIndex);
}

void SceneManager::LoadScene(int buildIndex) {
    auto op = Begin(buildIndex);
    op->immediate = true;
}

void SceneManager::LoadSceneNow(int buildIndex) {
    auto op = Begin(buildIndex);
    if (!op->scene) return;
    op->immediate = true;
    while (!op->isDone())
        Step();
}

Scene& SceneManager::GetActiveScene() const {
    return world_.activeScene();
}

void SceneManager::RunStep(AsyncOperation& op) {
    op.steps[op.stepsDone++](*op.scene);
    // Exactly 0.9 once built: the loading bars compare against it.
    op.progress_ = op.stepsDone == op.steps.size() ? 0.9f
                                                   : 0.9f * static_cast<float>(op.stepsDone) /
                                                         static_cast<float>(op.steps.size());
}

void SceneManager::Finish(AsyncOperation& op) {
    op.progress_ = 1.f;
    op.done_ = true;
    world_.Activate(std::move(op.scene));
}

void SceneManager::Step() {
    if (!pending_) return;
    std::shared_ptr<AsyncOperation> op = pending_;
    if (op->immediate) {
        while (op->stepsDone < op->steps.size())
            RunStep(*op);
        op->progress_ = 0.9f;
        pending_.reset();
        Finish(*op);
        return;
    }
    if (op->stepsDone < op->steps.size()) {
        RunStep(*op);
        return;
    }
    op->progress_ = 0.9f;
    if (!op->allowSceneActivation) return;
    pending_.reset();
    Finish(*op);
}

} // namespace engine
