// The two loading screens: where they lead, and how their bars move.
#include "flow/GameSceneFixture.h"
#include "flow/LevelManager.h"
#include "flow/LoadingLevel.h"
#include "flow/SplashScreenLoading.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kestrion;
using testing_support::GameSceneEngine;

namespace {

// Drives the splash and overlay loaders through real scene changes and records each value their
// sliders report. EmptySteps gives a target scene a chosen number of build steps that do nothing,
// so loading progress advances in different fractions. Listeners are attached before the frames or
// the load that move the bar, otherwise early values would be missed.
std::vector<engine::BuildStep> EmptySteps(int count) {
    return std::vector<engine::BuildStep>(count, [](engine::Scene&) {});
}

TEST(LoadingScreens, SplashLeadsToTheMenuWithABarScaledToReachOne) {
    GameSceneEngine e;
    // Loaded without running a frame, unlike Open, so the listener below is in place before the
    // splash first updates.
    e->scenes().LoadSceneNow(0);
    auto& splash = e.Get<SplashScreenLoading>();
    ASSERT_TRUE(splash.slider);
    std::vector<float> bar;
    splash.slider->onValueChanged.AddListener(
        [&](const engine::Value& v) { bar.push_back(std::get<float>(v)); });
    ASSERT_TRUE(e.RunUntilScene(1));
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.back(), 1.f); // 0.9 shows as a full bar before the menu takes over
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    EXPECT_NE(e.Find<LevelManager>(), nullptr);
}

TEST(LoadingScreens, SplashShowsOneOfItsPhotos) {
    GameSceneEngine e;
    e->scenes().LoadSceneNow(0);
    e.Frames(1);
    auto& splash = e.Get<SplashScreenLoading>();
    ASSERT_FALSE(splash.Photos.empty());
    EXPECT_NE(std::find(splash.Photos.begin(), splash.Photos.end(), splash.CurrentPhoto->sprite),
              splash.Photos.end());
}

TEST(LoadingScreens, OverlayBarReadsPointNineUntilTheSceneIsHeldThenOne) {
    for (int steps : {1, 4, 7}) {
        GameSceneEngine e;
        e->scenes().Register(9, "Target", [steps] { return EmptySteps(steps); });
        e.Open(2);
        auto& loader = e.Get<LoadingLevel>();
        ASSERT_FALSE(loader.LoadingScreenObj->activeSelf());
        std::vector<float> bar;
        loader.slider->onValueChanged.AddListener(
            [&](const engine::Value& v) { bar.push_back(std::get<float>(v)); });
        // A slowed clock beforehand makes it visible that LoadScreen puts the time scale back to
        // 1.
        e->time().timeScale = 0.3f;
        loader.LoadScreen(9);
        EXPECT_EQ(e->time().timeScale, 1.f);
        EXPECT_TRUE(loader.LoadingScreenObj->activeSelf());
        ASSERT_TRUE(e.RunUntilScene(9)) << steps;
        for (float v : bar)
            EXPECT_FALSE(v > 0.9f && v < 1.f) << steps << " steps: " << v;
        // Guards the index below: with fewer than two values, size minus 2 would wrap around to a
        // huge unsigned number.
        ASSERT_GE(bar.size(), 2u);
        EXPECT_EQ(bar[bar.size() - 2], 0.9f) << steps;
        EXPECT_EQ(bar.back(), 1.f) << steps;
    }
}

TEST(LoadingScreens, RestartRebuildsTheCurrentSceneAndKeepsWhatPersists) {
    GameSceneEngine e;
    e.Open(2);
    auto& kept = e.scene().CreateObject("Cars");
    kept.tag = "Cars";
    e->DontDestroyOnLoad(kept);
    // Held as a Ref because Restart destroys this loader: the Ref then tests false, where a plain
    // pointer would dangle.
    engine::Ref<LoadingLevel> before(e.Get<LoadingLevel>());
    before->Restart();
    e.Frames(2);
    EXPECT_FALSE(before);
    EXPECT_EQ(e->scenes().GetActiveScene().buildIndex, 2);
    EXPECT_NE(e.Find<LoadingLevel>(), nullptr);
    // Comparing addresses proves that the object itself was kept, not rebuilt under the same tag.
    EXPECT_EQ(e->FindWithTag("Cars"), &kept);
}

} // namespace
