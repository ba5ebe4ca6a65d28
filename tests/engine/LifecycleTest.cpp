// The order in which the engine calls components, and activation rules.
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::TestEngine;

namespace {

// Drives the engine frame by frame and compares the calls a component receives with an exact
// expected list, so an extra, missing or swapped call fails. A Recorder appends its id and the
// method's name to a log that the test owns, and stays silent while its log pointer is null. Make
// prepares such an object before it first wakes, and Spawner does the same from inside a running
// frame. The later tests also check searches by tag and path, and how a world pose follows parent
// transforms.
struct Recorder : Component {
    KES_COMPONENT(Recorder, Component)

public:
    std::vector<std::string>* log = nullptr;
    std::string id = "r";
    void Note(const char* what) {
        if (log) log->push_back(id + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
KES_REFLECT(Recorder) {}

// Creates a child object in its Update, to see when the child joins.
struct Spawner : Component {
    KES_COMPONENT(Spawner, Component)

public:
    std::vector<std::string>* log = nullptr;
    bool spawned = false;
    void Update() override {
        // Update runs again in the second frame, so without this flag another child would be made
        // and its calls would mix into the log.
        if (spawned) return;
        spawned = true;
        auto& child = gameObject().CreateChild("child");
        // On an active object AddComponent runs Awake and OnEnable before it returns, when log and
        // id are not yet set. Switching the object off first delays both calls until
        // SetActive(true) below.
        child.SetActive(false);
        auto& r = child.AddComponent<Recorder>();
        r.log = log;
        r.id = "child";
        child.SetActive(true);
    }
};
KES_REFLECT(Spawner) {}

// Sets log and id while the object is off, so that Awake and OnEnable are recorded under the right
// name. With active false the object stays asleep and the test chooses when to wake it. The
// reference is good only as long as the engine keeps the object.
Recorder& Make(TestEngine& e, std::vector<std::string>& log, std::string id, bool active = true) {
    auto& go = e.scene().CreateObject(id);
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>();
    r.log = &log;
    r.id = id;
    go.SetActive(active);
    return r;
}

TEST(Lifecycle, AwakeEnableStartBeforeFirstUpdateThenLateUpdate) {
    std::vector<std::string> log; // outlives the engine, whose teardown still reports
    TestEngine e;
    Make(e, log, "a");
    e.Frames(2);
    // Awake and OnEnable come from SetActive inside Make, before the first frame. Start comes
    // once, and the second frame adds just Update and LateUpdate.
    std::vector<std::string> want{"a.Awake",      "a.OnEnable", "a.Start",     "a.Update",
                                  "a.LateUpdate", "a.Update",   "a.LateUpdate"};
    EXPECT_EQ(log, want);
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
    std::vector<std::string> log; // outlives the engine, whose teardown still reports
    TestEngine e;
    Recorder& r = Make(e, log, "a", false);
    e.Frames(1);
    // The message is evaluated only when the check fails, that is when the log has an entry, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(log.empty()) << log.front();
    r.gameObject().SetActive(true);
    // Activation calls Awake and OnEnable at once, with no frame in between, while Start waits for
    // the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    log.clear();
    e.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ParentDeactivationDisablesChildrenAndStartRunsOnce) {
    std::vector<std::string> log; // outlives the engine, whose teardown still reports
    TestEngine e;
    auto& parent = e.scene().CreateObject("p");
    // Make is not used here: the object is already active, so Awake and OnEnable run while log is
    // still null and are missing from the expected list. The id keeps its default "r".
    auto& child = parent.CreateChild("c").AddComponent<Recorder>();
    child.log = &log;
    e.Frames(1);
    parent.SetActive(false);
    // The parent's state changes activeInHierarchy of the child but not its own activeSelf flag,
    // which is why the child comes back when the parent does.
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_TRUE(child.gameObject().activeSelf());
    parent.SetActive(true);
    e.Frames(1);
    // OnDisable and OnEnable come straight from the two SetActive calls between the frames.
    // Neither Awake nor Start is repeated after the reactivation.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable",
                                             "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    std::vector<std::string> log; // outlives the engine, whose teardown still reports
    TestEngine e;
    auto& s = e.scene().CreateObject("spawner").AddComponent<Spawner>();
    s.log = &log;
    e.Frames(1);
    // The child wakes inside the spawner's Update, but gets no Start, Update or LateUpdate in that
    // same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    e.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.Start",
                                             "child.Update", "child.LateUpdate"}));
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrame) {
    std::vector<std::string> log; // outlives the engine, whose teardown still reports
    TestEngine e;
    Recorder& r = Make(e, log, "a");
    r.gameObject().tag = "Victim";
    e.Frames(1);
    // A Ref turns false once its object is gone, so it can be tested after the frame in which the
    // plain reference r becomes invalid.
    Ref<GameObject> ref(r.gameObject());
    e->Destroy(r.gameObject());
    EXPECT_TRUE(ref); // still there until the frame ends
    log.clear();
    e.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(e->FindWithTag("Victim"), nullptr);
    // The object still gets a full Update and LateUpdate in the frame after the Destroy call, and
    // is disabled before it is destroyed.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, FindWithTagSkipsInactiveObjects) {
    TestEngine e;
    auto& a = e.scene().CreateObject("a");
    a.tag = "PlayerCar";
    auto& b = e.scene().CreateObject("b");
    b.tag = "PlayerCar";
    a.SetActive(false);
    // The inactive object was created first, so getting b shows that a was passed over and not
    // merely that the first match was returned.
    EXPECT_EQ(e->FindWithTag("PlayerCar"), &b);
    EXPECT_EQ(e->FindGameObjectsWithTag("PlayerCar").size(), 1u);
    EXPECT_EQ(e->Find("/b"), &b);
}

TEST(Lifecycle, DisabledComponentSkipsUpdateButStaysAwake) {
    std::vector<std::string> log; // outlives the engine, whose teardown still reports
    TestEngine e;
    Recorder& r = Make(e, log, "a");
    e.Frames(1);
    log.clear();
    r.SetEnabled(false);
    e.Frames(1);
    r.SetEnabled(true);
    // The frame run while disabled adds nothing. The two entries come from the SetEnabled calls,
    // and enabling again repeats neither Awake nor Start.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

TEST(Transforms, WorldPoseFollowsParentsAndSurvivesReparenting) {
    TestEngine e;
    auto& parent = e.scene().CreateObject("p");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto& child = parent.CreateChild("c");
    // A turn of 90 degrees about y takes the local offset (0, 0, 1) to (1, 0, 0). Added to the
    // parent's (10, 0, 0), this gives the world position (11, 0, 0).
    child.transform().SetLocalPosition({0, 0, 1});
    Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // Leaving the parent keeps the world pose, so the position and the 90 degree turn that came
    // from the parent are now the child's own. The child is also a root from here on, so its path
    // is "/c".
    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 11, 1e-5);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(e->Find("/c"), &child);
}

} // namespace
