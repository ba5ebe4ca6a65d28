// A headless engine with the game's scenes registered, and lookups the tests share.
#pragma once

#include "platform/engine/World.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"

namespace testing_support {

class GameSceneEngine : public TestEngine {
public:
    GameSceneEngine() { scenes::RegisterGameScenes(**this); }

    // Builds the scene whole and runs one frame, so its components have started.
    void Open(int buildIndex) {
        (*this)->scenes().LoadSceneNow(buildIndex);
        Frames(1);
    }
    // Frames until the scene is active; false after `maxFrames`.
    bool RunUntilScene(int buildIndex, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if ((*this)->scenes().GetActiveScene().buildIndex == buildIndex) return true;
            Frames(1);
        }
        return (*this)->scenes().GetActiveScene().buildIndex == buildIndex;
    }
    // The first component of that type, inactive objects included.
    template <class T> T* Find() {
        T* found = nullptr;
        (*this)->world().ForEachObject(
            [&](engine::GameObject& go) {
                found = go.GetComponent<T>();
                return found == nullptr;
            },
            true);
        return found;
    }
    template <class T> T& Get() {
        T* found = Find<T>();
        if (!found) throw std::runtime_error("component missing from the scene");
        return *found;
    }
};

} // namespace testing_support
