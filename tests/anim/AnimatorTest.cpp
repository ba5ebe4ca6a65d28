// The animator's state machine as the game reads it: states, normalised time, transitions.
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestEngine;

namespace {

using Mode = AnimatorCondition::Mode;

// Two states, "A" (the default, 2 s) and "B", and whatever transitions the test adds.
struct Rig {
    // The members are initialised in this order, and it matters for the layer, which is a
    // reference into the controller above it.
    TestEngine e;
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = controller->AddLayer("Base Layer");
    // Null until Start runs. State and Normalized read through it without a check, so a test must
    // call Start first.
    Animator* animator = nullptr;

    Rig() {
        controller->AddBool("Open").AddInt("Dialog");
        // The state added first is the one the layer starts in.
        layer.AddState("A", 2);
        layer.AddState("B", 1);
    }
    // Transitions and tracks are added to the layer before this call, so the animator receives a
    // finished controller.
    Animator& Start() {
        animator = &e.scene().CreateObject("anim").AddComponent<Animator>();
        animator->SetController(controller);
        return *animator;
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

TEST(Animator, TransitionsOnBoolAndIntConditions) {
    struct Case {
        const char* what;
        AnimatorCondition condition;
        bool open;
        int dialog;
        const char* state;
    } cases[] = {
        {"bool true", {"Open", Mode::IsTrue, 0}, true, 0, "B"},
        {"bool still false", {"Open", Mode::IsTrue, 0}, false, 0, "A"},
        {"bool false", {"Open", Mode::IsFalse, 0}, false, 0, "B"},
        {"int equals", {"Dialog", Mode::Equals, 2}, false, 2, "B"},
        {"int other value", {"Dialog", Mode::Equals, 2}, false, 3, "A"},
        {"int not equal", {"Dialog", Mode::NotEqual, 2}, false, 3, "B"},
        {"int greater", {"Dialog", Mode::Greater, 2}, false, 3, "B"},
        {"int not greater", {"Dialog", Mode::Greater, 2}, false, 2, "A"},
        {"int less", {"Dialog", Mode::Less, 2}, false, 1, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.layer.AddTransition("A", "B").When(c.condition);
        // This second way from A to B depends on a parameter that was never declared, so it must
        // never fire. If it did, the rows that expect "A" would end in "B".
        rig.layer.AddTransition("A", "B").When(AnimatorCondition::True("never")); // unknown
        Animator& a = rig.Start();
        // Both parameters are set in every row, though a condition reads just one, so the values
        // read back below are checked for each type.
        a.SetBool("Open", c.open);
        a.SetInteger("Dialog", c.dialog);
        // One frame is enough, because a transition given no duration finishes in the frame where
        // its condition first holds.
        rig.e.Frames(1);
        EXPECT_EQ(rig.State(), c.state);
        EXPECT_EQ(a.GetBool("Open"), c.open);
        EXPECT_EQ(a.GetInteger("Dialog"), c.dialog);
    }
}

TEST(Animator, NormalisedTimeFollowsGameTimeAndPassesOne) {
    Rig rig;
    Animator& a = rig.Start();
    rig.e.Frames(60);
    EXPECT_NEAR(rig.Normalized(), 0.5f, 0.01f); // 1 s of a 2 s state
    rig.e->time().timeScale = 0;
    rig.e.Frames(60);
    EXPECT_NEAR(rig.Normalized(), 0.5f, 0.01f); // stopped with the game
    rig.e->time().timeScale = 1;
    a.speed = 2;
    // 90 frames are 1.5 s of game time, doubled by the speed to 3 s. Over a 2 s state that adds
    // 1.5 to the 0.5 already reached, giving 2.
    rig.e.Frames(90);                          // 3 s of state time
    EXPECT_NEAR(rig.Normalized(), 2.f, 0.02f); // not looping: keeps growing
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).nameHash, Animator::StringToHash("A"));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).lengthSeconds, 2.f);
}

TEST(Animator, UnscaledModeRunsWhileTheGameIsPaused) {
    Rig rig;
    Animator& a = rig.Start();
    // With the time scale at 0, only the unscaled clock moves: 60 frames are still 1 s, half of
    // the 2 s state.
    a.updateMode = Animator::UpdateMode::UnscaledTime;
    rig.e->time().timeScale = 0;
    rig.e.Frames(60);
    EXPECT_NEAR(rig.Normalized(), 0.5f, 0.01f);
}

TEST(Animator, ExitTimeWaitsForTheStateToPlayThrough) {
    Rig rig;
    // The exit time is in normalised units, so 1 means one full play: 2 s or 120 frames for A, 1 s
    // for B.
    rig.layer.AddTransition("A", "B").AfterExitTime(1);
    // The exit time and the condition must both hold. "Open" stays false in this test, so B is
    // never left.
    rig.layer.AddTransition("B", "A").AfterExitTime(1).When(AnimatorCondition::True("Open"));
    rig.Start();
    rig.e.Frames(115); // 1.92 s of 2
    EXPECT_EQ(rig.State(), "A");
    // 115 and 6 make 121 frames, one past the 120 that A lasts.
    rig.e.Frames(6);
    EXPECT_EQ(rig.State(), "B");
    rig.e.Frames(120); // past B's exit time, but its condition does not hold
    EXPECT_EQ(rig.State(), "B");
    EXPECT_GT(rig.Normalized(), 1.f);
}

TEST(Animator, ATransitionTakesItsDurationAndBlendsTheTracks) {
    Rig rig;
    // Each track has a single key and so holds a constant x, 0 in A and 100 in B. During the
    // blend, x therefore reads directly as the percentage of B.
    rig.layer.states[0].tracks.push_back({"", "Transform", "localPosition", 0, {{0, 0.f}}});
    rig.layer.states[1].tracks.push_back({"", "Transform", "localPosition", 0, {{0, 100.f}}});
    rig.layer.AddTransition("A", "B").When(AnimatorCondition::True("Open")).Over(0.5f);
    Animator& a = rig.Start();
    rig.e.Frames(1);
    a.SetBool("Open", true);
    // 15 of the 30 transition frames give a blend of 50. One frame is worth about 3.3, so the
    // tolerance of 4 allows for being one frame off.
    rig.e.Frames(15); // a quarter second into the half-second transition
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_EQ(rig.State(), "A"); // still the state being left
    EXPECT_EQ(a.GetNextAnimatorStateInfo(0).name, "B");
    EXPECT_NEAR(a.transform().localPosition().x, 50.f, 4.f);
    // 31 transition frames in all, one more than the half second needs.
    rig.e.Frames(16);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(rig.State(), "B");
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 100.f);
    EXPECT_EQ(a.GetNextAnimatorStateInfo(0).name, "");
}

TEST(Animator, AnAnyStateTransitionDoesNotRestartItsTarget) {
    Rig rig;
    // The condition stays true on every frame and any state includes B itself. If B could be
    // entered again from B, its time would keep falling back to 0.
    rig.layer.AddTransition(kAnyState, "B").When(AnimatorCondition::Equals("Dialog", 2));
    Animator& a = rig.Start();
    a.SetInteger("Dialog", 2);
    // One frame to enter B and 60 to play it: 1 s of a 1 s state, so about 1.
    rig.e.Frames(61);
    EXPECT_EQ(rig.State(), "B");
    EXPECT_NEAR(rig.Normalized(), 1.f, 0.02f); // entered once, a second ago
}

TEST(Animator, WrongParametersAreReportedAndChangeNothing) {
    Rig rig;
    Animator& a = rig.Start();
    a.SetBool("Missing", true);
    // Only the newest log line is read, so each check must follow its call before anything else is
    // logged.
    EXPECT_NE(rig.e->log().lines().back().find("'Missing' does not exist"), std::string::npos);
    a.SetBool("Dialog", true); // an int
    EXPECT_NE(rig.e->log().lines().back().find("'Dialog' is not a bool"), std::string::npos);
    // The refused bool is not turned into a 1; the int keeps its default.
    EXPECT_EQ(a.GetInteger("Dialog"), 0);
}

TEST(Animator, ScriptsSetParametersAndReadTheStateThroughReflection) {
    Rig rig;
    rig.layer.AddTransition("A", "B").When(AnimatorCondition::Equals("Dialog", 2));
    Animator& a = rig.Start();
    const TypeInfo& type = a.Type();
    const HandlerInfo* set = type.FindHandler("SetParameter");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->arg, ValueKind::String);
    // The handler takes the name and value in one string and reads the value by the parameter's
    // declared type, a bool here and an int in the next call.
    set->invoke(a, std::string("Open=true"));
    set->invoke(a, std::string("Dialog=2"));
    set->invoke(a, std::string("Dialog=two")); // rejected with a warning
    // The rejected "two" left the earlier 2 in place. The parameters are listed in the order they
    // were declared.
    EXPECT_EQ(type.FindProperty("parameters")->get(a), Value(std::string("Open=true Dialog=2")));
    rig.e.Frames(30);
    EXPECT_EQ(type.FindProperty("stateName")->get(a), Value(std::string("B")));
    float normalized = std::get<float>(type.FindProperty("normalizedTime")->get(a));
    // The first frame takes the transition and the other 29 play B, which lasts 1 s, so its time
    // is 29/60, about 0.48.
    EXPECT_NEAR(normalized, 29 / 60.f, 0.02f);
    EXPECT_EQ(type.FindProperty("inTransition")->get(a), Value(false));
    type.FindHandler("Play")->invoke(a, std::string("A"));
    // No frame has run since Play, so the change of state is immediate, even though "Dialog" is
    // still 2.
    EXPECT_EQ(rig.State(), "A");
}

TEST(Animator, RebindReturnsToTheDefaults) {
    Rig rig;
    rig.layer.AddTransition("A", "B").When(AnimatorCondition::True("Open"));
    Animator& a = rig.Start();
    a.SetBool("Open", true);
    // Ten frames bring the animator into B with some time played, so the parameter, the state and
    // the time all have something to lose in the rebind.
    rig.e.Frames(10);
    a.Rebind();
    EXPECT_FALSE(a.GetBool("Open"));
    // Checked before another frame runs, so the reset is the work of Rebind itself.
    EXPECT_EQ(rig.State(), "A");
    EXPECT_EQ(rig.Normalized(), 0.f);
}

} // namespace
