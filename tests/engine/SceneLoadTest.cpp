// Scene loading: progress held at 0.9 without activation, the swap, and what persists.
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace engine;
using testing_support::TestEngine;

namespace {

// Loads small registered scenes in several ways and checks what is visible, awake or replaced
// after a given number of frames. RegisterScenes describes the scenes as lists of build steps, and
// Marker counts its Awake calls through a pointer to the test's counter, which tells a scene that
// was merely built from one that was shown. The asynchronous load returns an operation, and
// clearing its allowSceneActivation keeps the finished scene waiting. Tests then step frames and
// read the operation, the active scene and the search results.
struct Marker : Component {
    KES_COMPONENT(Marker, Component)

public:
    int* awakes = nullptr;
    void Awake() override {
        if (awakes) ++*awakes;
    }
};
KES_REFLECT(Marker) {}

// The counter's address is copied into the build steps, so the counter must still exist when scene
// 1 wakes.
void RegisterScenes(TestEngine& e, int* awakes) {
    e->scenes().Register(1, "one", [awakes] {
        // Scene 1 has three steps, so a load can be caught half way. The first sets awakes after
        // AddComponent and is still counted, because objects under construction do not wake until
        // activation. If Awake ran inside AddComponent, the pointer would still be null.
        return std::vector<BuildStep>{
            [awakes](Scene& s) { s.CreateObject("first").AddComponent<Marker>().awakes = awakes; },
            [](Scene& s) { s.CreateObject("second"); },
            [](Scene& s) { s.CreateObject("third").tag = "Marked"; },
        };
    });
    e->scenes().Register(
        2, "two", [] { return std::vector<BuildStep>{[](Scene& s) { s.CreateObject("other"); }}; });
}

TEST(SceneLoading, AsyncLoadHoldsAtExactlyPointNineUntilActivationIsAllowed) {
    TestEngine e;
    int awakes = 0;
    RegisterScenes(e, &awakes);
    auto op = e->scenes().LoadSceneAsync(1);
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        e.Frames(1);
        seen.push_back(op->progress());
    }
    EXPECT_LT(seen[0], 0.9f);
    // Compared without a tolerance: a load that is held back must report 0.9f itself, and stay
    // there for as long as it is held.
    EXPECT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(awakes, 0); // built, but not awake while the old scene runs
    // Searches do not see the objects of a scene that is built but not yet shown.
    EXPECT_EQ(e->Find("/first"), nullptr);
    op->allowSceneActivation = true;
    // The scene is already built, so a single frame is enough for the swap once it is allowed.
    e.Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.f);
    EXPECT_EQ(e->scenes().GetActiveScene().buildIndex, 1);
    EXPECT_EQ(awakes, 1);
    EXPECT_NE(e->FindWithTag("Marked"), nullptr);
}

TEST(SceneLoading, LoadReplacesEverythingButPersistentObjects) {
    TestEngine e;
    int awakes = 0;
    RegisterScenes(e, &awakes);
    // This load is complete when the call returns, as the search on the next line relies on.
    // LoadScene further down needs a frame to take effect.
    e->scenes().LoadSceneNow(1);
    GameObject* kept = e->Find("/second");
    ASSERT_NE(kept, nullptr);
    auto& child = kept->CreateChild("kid");
    e->DontDestroyOnLoad(child); // moves the whole root
    // The load destroys this object, so it is held by a Ref, which can still be tested afterwards.
    Ref<GameObject> gone(e->Find("/first"));
    e->scenes().LoadScene(2);
    e.Frames(1);
    EXPECT_EQ(e->scenes().GetActiveScene().buildIndex, 2);
    EXPECT_FALSE(gone);
    // The same address as before: the persistent object is carried over and not built anew.
    EXPECT_EQ(e->Find("/second"), kept);
    EXPECT_NE(e->Find("/second/kid"), nullptr);
    EXPECT_NE(e->Find("/other"), nullptr);
}

// A load whose activation nobody will allow (its loading screen is gone) must not hold back the
// next one, whichever way the next one is asked for.
TEST(SceneLoading, ALaterLoadReplacesOneNotYetShown) {
    const std::pair<const char*, std::function<void(TestEngine&)>> laterLoads[] = {
        {"async", [](TestEngine& e) { e->scenes().LoadSceneAsync(2); }},
        {"at the end of the frame", [](TestEngine& e) { e->scenes().LoadScene(2); }},
        {"at once", [](TestEngine& e) { e->scenes().LoadSceneNow(2); }},
    };
    for (const auto& [how, load] : laterLoads) {
        SCOPED_TRACE(how);
        TestEngine e;
        int awakes = 0;
        RegisterScenes(e, &awakes);
        auto held = e->scenes().LoadSceneAsync(1);
        // Keeps scene 1 from activating even when its steps are done, so the later load has to
        // displace it.
        held->allowSceneActivation = false;
        e.Frames(2); // part built
        load(e);
        e.Frames(2);
        EXPECT_EQ(e->scenes().GetActiveScene().buildIndex, 2);
        EXPECT_FALSE(e->scenes().loading());
        // A replaced load is marked superseded and does not count as done, so isDone alone cannot
        // tell it from one that is still running.
        EXPECT_TRUE(held->superseded());
        EXPECT_FALSE(held->isDone());
        held->allowSceneActivation = true; // too late: it never shows
        e.Frames(3);
        EXPECT_EQ(e->scenes().GetActiveScene().buildIndex, 2);
        EXPECT_EQ(awakes, 0);
        EXPECT_EQ(e->Find("/first"), nullptr);
    }
}

TEST(SceneLoading, AMissingSceneLeavesTheLoadUnderWayAlone) {
    TestEngine e;
    int awakes = 0;
    RegisterScenes(e, &awakes);
    auto op = e->scenes().LoadSceneAsync(1);
    // No scene 9 is registered. The request has to be turned down before it replaces the load
    // under way, or op would end up superseded.
    e->scenes().LoadSceneAsync(9);
    e.Frames(6);
    EXPECT_FALSE(op->superseded());
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(e->scenes().GetActiveScene().buildIndex, 1);
}

TEST(SceneLoading, UnregisteredSceneIsLoggedAndNeverCompletes) {
    TestEngine e;
    // The caller gets an operation even for an unknown scene, but it is not done after three
    // frames. The log is where the failure shows.
    auto op = e->scenes().LoadSceneAsync(9);
    e.Frames(3);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(e->log().lines().empty());
}

} // namespace

namespace {

TEST(SceneLoading, AnEngineClosedDuringALoadDropsTheHalfBuiltScene) {
    int awakes = 0;
    {
        TestEngine e;
        RegisterScenes(e, &awakes);
        auto op = e->scenes().LoadSceneAsync(1);
        op->allowSceneActivation = false;
        e.Frames(4);
    } // the operation outlives the engine's scene manager here
    // The scene was held back for all four frames, so closing the engine must discard its objects
    // without waking them.
    EXPECT_EQ(awakes, 0);
}

} // namespace
