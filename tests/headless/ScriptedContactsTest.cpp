// `enter` and `collide`: scripted contacts reach both sides, and only with a Player collider.
#include "platform/headless/ScriptRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;
using testing_support::TestEngine;

namespace {

// Checks that a scripted contact is delivered to both objects involved, with the car standing for
// the player. Touches notes each callback as its kind plus the other object's name, so one list
// shows what arrived, from whom and in which order. The tests build the scene directly and then
// run the script on the same engine.
struct Touches : Component {
    KES_COMPONENT(Touches, Component)

public:
    std::vector<std::string> seen;
    void OnTriggerEnter(Collider& other) override {
        seen.push_back("trigger:" + other.gameObject().name);
    }
    void OnCollisionEnter(Collision& c) override { seen.push_back("hit:" + c.gameObject->name); }
};
KES_REFLECT(Touches) {}

int RunScript(TestEngine& e, const std::string& script, std::string& out) {
    std::istringstream in(script);
    std::ostringstream o;
    // The boot callback is empty because the objects already exist and these scripts have no boot
    // line.
    headless::ScriptRunner runner(*e, o, 1.0 / 60, [] {});
    int status = runner.Run(in);
    out = o.str();
    return status;
}

TEST(ScriptedContacts, EnterAndCollideReachTheTargetAndTheCar) {
    TestEngine e;
    auto& car = e.scene().CreateObject("Car");
    car.tag = "Player";
    car.AddComponent<BoxCollider>();
    auto& carSide = car.AddComponent<Touches>();
    auto& gate = e.scene().CreateObject("Gate");
    // The trigger flag suits enter, which arrives as OnTriggerEnter; the rock keeps a solid
    // collider for collide.
    gate.AddComponent<BoxCollider>().SetTrigger(true);
    auto& gateSide = gate.AddComponent<Touches>();
    auto& rock = e.scene().CreateObject("Rock");
    rock.AddComponent<BoxCollider>();
    auto& rockSide = rock.AddComponent<Touches>();
    std::string out;
    EXPECT_EQ(RunScript(e, "enter /Gate\ncollide /Rock\n", out), 0) << out;
    EXPECT_EQ(gateSide.seen, (std::vector<std::string>{"trigger:Car"}));
    EXPECT_EQ(rockSide.seen, (std::vector<std::string>{"hit:Car"}));
    // The car's list follows the order of the script lines, gate first and rock second.
    EXPECT_EQ(carSide.seen, (std::vector<std::string>{"trigger:Gate", "hit:Rock"}));
}

TEST(ScriptedContacts, WithoutAPlayerColliderTheLineIsAnError) {
    TestEngine e;
    // The gate is complete, so the absent player is the only reason for status 2.
    e.scene().CreateObject("Gate").AddComponent<BoxCollider>().SetTrigger(true);
    std::string out;
    EXPECT_EQ(RunScript(e, "enter /Gate\n", out), 2);
    EXPECT_NE(out.find("no active collider tagged Player"), std::string::npos) << out;
}

} // namespace
