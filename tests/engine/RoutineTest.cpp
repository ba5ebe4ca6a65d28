// Timed routines: their waits under the time scale, nesting, interleaving and stopping.
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestEngine;

namespace {

// Runs coroutines on a component and checks when they stop and go on, by the labels they append to
// steps. StartCoroutine runs a routine up to its first wait, and the test then steps frames and
// compares the labels. The routines cover waits in game time and real time, for the next frame,
// for the end of the frame and for another routine. The last test leaves routines aside and checks
// how one long frame is capped, scaled and split into fixed steps.
struct Host : Component {
    KES_COMPONENT(Host, Component)

public:
    std::vector<std::string> steps;
    Routine Timed(double seconds, std::string label) {
        steps.push_back(label + ":start");
        co_await WaitForSeconds(seconds);
        steps.push_back(label + ":end");
    }
    Routine Realtime(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        steps.push_back("real:end");
    }
    Routine Inner() {
        steps.push_back("inner:start");
        co_await NextFrame();
        steps.push_back("inner:end");
    }
    Routine Outer() {
        steps.push_back("outer:start");
        co_await Inner();
        steps.push_back("outer:after-inner");
    }
    Routine Ticker(int n) {
        // The label is added before the wait, so tick0 appears at the start and one more follows
        // per frame. After the last tick the routine still waits one frame before it ends.
        for (int i = 0; i < n; ++i) {
            steps.push_back("tick" + std::to_string(i));
            co_await NextFrame();
        }
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        steps.push_back("eof:" + std::to_string(engine().time().frameCount));
    }
};
KES_REFLECT(Host) {}

Host& MakeHost(TestEngine& e) {
    return e.scene().CreateObject("host").AddComponent<Host>();
}

TEST(Routines, StartRunsUpToTheFirstWaitAtOnce) {
    TestEngine e;
    Host& h = MakeHost(e);
    h.StartCoroutine(h.Timed(0.5, "a"));
    EXPECT_EQ(h.steps, (std::vector<std::string>{"a:start"}));
}

TEST(Routines, GameTimeWaitFollowsTheTimeScale) {
    struct Case {
        float timeScale;
        int frames;
        bool ended;
    };
    // The frame counts lie on both sides of the moment the wait ends: 0.5 s of game time is over
    // between frames 29 and 31 at scale 1, and takes twice as long at scale 0.5. At scale 0 the
    // wait is still running after 600 frames.
    for (Case c : {Case{1.f, 29, false}, Case{1.f, 31, true}, Case{0.f, 600, false},
                   Case{0.5f, 59, false}, Case{0.5f, 62, true}}) {
        TestEngine e;
        Host& h = MakeHost(e);
        e->time().timeScale = c.timeScale;
        h.StartCoroutine(h.Timed(0.5, "a"));
        e.Frames(c.frames);
        // The start label is there from the StartCoroutine call, so the size is 1 during the wait
        // and 2 once it is over.
        EXPECT_EQ(h.steps.size() == 2, c.ended)
            << "scale " << c.timeScale << " frames " << c.frames;
    }
}

TEST(Routines, RealtimeWaitIgnoresTimeScaleZero) {
    TestEngine e;
    Host& h = MakeHost(e);
    e->time().timeScale = 0;
    h.StartCoroutine(h.Realtime(0.5));
    e.Frames(29);
    EXPECT_TRUE(h.steps.empty());
    e.Frames(2);
    EXPECT_EQ(h.steps, (std::vector<std::string>{"real:end"}));
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    TestEngine e;
    Host& h = MakeHost(e);
    h.StartCoroutine(h.Outer());
    // Awaiting Inner runs it at once up to its own wait, so both start labels exist before a frame
    // has run. When Inner ends, Outer goes on in the same frame.
    EXPECT_EQ(h.steps, (std::vector<std::string>{"outer:start", "inner:start"}));
    e.Frames(1);
    EXPECT_EQ(h.steps, (std::vector<std::string>{"outer:start", "inner:start", "inner:end",
                                                 "outer:after-inner"}));
}

TEST(Routines, TwoRoutinesOfOneComponentInterleave) {
    TestEngine e;
    Host& h = MakeHost(e);
    h.StartCoroutine(h.Ticker(2));
    // A wait of 0 seconds still gives up control: t:end comes after tick1, not directly after
    // t:start.
    h.StartCoroutine(h.Timed(0, "t"));
    e.Frames(2);
    EXPECT_EQ(h.steps, (std::vector<std::string>{"tick0", "t:start", "tick1", "t:end"}));
}

TEST(Routines, DeactivationAndDestructionStopThemButDisablingDoesNot) {
    TestEngine e;
    Host& h = MakeHost(e);
    h.StartCoroutine(h.Ticker(100));
    h.SetEnabled(false);
    e.Frames(2);
    // One tick from the start and one from each of the two frames.
    EXPECT_EQ(h.steps.size(), 3u); // still ticking while only the component is disabled
    h.gameObject().SetActive(false);
    e.Frames(3);
    h.gameObject().SetActive(true);
    e.Frames(3);
    // Activating the object again does not revive its routines: the count stays at 3 and the
    // engine holds none.
    EXPECT_EQ(h.steps.size(), 3u);
    EXPECT_EQ(e->routines().count(), 0u);

    // A fresh routine can start on the reactivated object, which gives the destruction below
    // something to stop.
    h.StartCoroutine(h.Ticker(100));
    e->Destroy(h.gameObject());
    e.Frames(1);
    EXPECT_EQ(e->routines().count(), 0u);
}

TEST(Routines, EndOfFrameResumesInTheSameFrame) {
    TestEngine e;
    Host& h = MakeHost(e);
    e.Frames(1);
    h.StartCoroutine(h.AtEndOfFrame());
    e.Frames(1);
    // One frame has run before the start, so the next one has number 2, and the routine ends
    // within it.
    EXPECT_EQ(h.steps, (std::vector<std::string>{"eof:2"}));
}

TEST(Routines, StartOnInactiveObjectIsRefusedAndLogged) {
    TestEngine e;
    Host& h = MakeHost(e);
    h.gameObject().SetActive(false);
    // A refused start returns 0 in place of an id. Calling Ticker does not run its body, so no
    // tick is recorded either.
    EXPECT_EQ(h.StartCoroutine(h.Ticker(3)), 0u);
    EXPECT_TRUE(h.steps.empty());
    ASSERT_FALSE(e->log().lines().empty());
}

TEST(TimeTest, DeltaTimeIsCappedAndScaledAndFixedStepsFollowGameTime) {
    TestEngine e;
    e->time().timeScale = 0.5f;
    // The frame of 1 s is cut to 1/3 s and then halved by the scale to 1/6 s. That holds 8 whole
    // steps of 0.02 s, or 0.16 s, and the rest, under 0.007 s, is too short for a ninth.
    e->Frame(1.0);
    EXPECT_NEAR(e->time().unscaledDeltaTime, 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(e->time().deltaTime, 1.0 / 6.0, 1e-6);
    EXPECT_NEAR(e->time().fixedTime, 0.16, 1e-4); // 8 steps of 0.02
    e->time().timeScale = 0;
    e.Frames(10);
    EXPECT_NEAR(e->time().fixedTime, 0.16, 1e-4);
}

} // namespace
