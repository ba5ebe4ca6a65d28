// A headless engine on a fresh temporary profile, for tests of the engine and the game.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace testing_support {

// Gives a test an engine whose profile lives in a temporary folder with a random name. TestEngine
// makes the folder first, then builds the engine from a config pointing at it, and Frames hands
// the engine a fixed time step instead of a measured one.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("kestrion-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the test process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class TestEngine {
public:
    TestEngine() : engine_(std::make_unique<engine::Engine>(Config())) {}
    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    engine::Scene& scene() { return engine_->world().activeScene(); }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            engine_->Frame(dt);
    }
    const std::filesystem::path& profile() const { return dir_.path(); }

private:
    engine::EngineConfig Config() {
        engine::EngineConfig c;
        c.profileDir = dir_.path();
        c.assetsDir = KESTRION_ASSETS;
        c.echoLog = false;
        return c;
    }
    // Must stay declared before engine_: Config() reads dir_ while engine_ is being built, and the
    // engine is destroyed before its folder is removed.
    TempDir dir_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace testing_support
