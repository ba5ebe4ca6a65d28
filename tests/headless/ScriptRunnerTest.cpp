// The script runner against a small scene: targets, handlers, presses and the closing count.
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;
using testing_support::TestEngine;

namespace {

struct Counter : Component {
    KES_COMPONENT(Counter, Component)

public:
    int count = 0;
    std::vector<int> steps{10, 20, 30};
    Ref<Text> label;
    Ref<GameObject> panel;
    void Add(int n) {
        count += n;
        if (label) label->text = std::to_string(count);
    }
    void Delayed(int n) { StartCoroutine(AddLater(n)); }
    Routine AddLater(int n) {
        co_await WaitForSeconds(1.0);
        Add(n);
        engine().log().Info("Added later");
    }
};
KES_REFLECT(Counter) {
    t.Field("count", &Counter::count);
    t.Field("steps", &Counter::steps);
    t.Field("label", &Counter::label);
    t.Field("panel", &Counter::panel);
    t.Handler("Add", &Counter::Add);
    t.Handler("Delayed", &Counter::Delayed);
}

struct Fixture {
    TestEngine e;
    Counter* counter = nullptr;
    Fixture() {
        e->scenes().Register(0, "sample", [this] {
            return std::vector<BuildStep>{[this](Scene& s) {
                auto& root = s.CreateObject("Canvas");
                auto& panel = root.CreateChild("Panel");
                auto& label = panel.CreateChild("Label").AddComponent<Text>();
                auto& c = root.AddComponent<Counter>();
                c.label = &label;
                c.panel = &panel;
                auto& button = panel.CreateChild("Plus").AddComponent<Button>();
                button.onClick.Bind(c, "Add", 5);
                auto& hidden = root.CreateChild("Hidden");
                hidden.AddComponent<Button>().onClick.Bind(c, "Add", 100);
                hidden.SetActive(false);
                counter = &c;
            }};
        });
    }
    int Run(const std::string& script, std::string* output = nullptr) {
        std::istringstream in(script);
        std::ostringstream out;
        headless::ScriptRunner runner(*e, out, 1.0 / 60, [this] { e->scenes().LoadSceneNow(0); });
        int status = runner.Run(in);
        if (output) *output = out.str();
        return status;
    }
};

TEST(ScriptRunner, DrivesTheSceneAndCountsExpectations) {
    Fixture f;
    std::string out;
    int status = f.Run(R"(
boot
press /Canvas/Panel/Plus
call Counter.Add 2
expect field Counter.count 7
expect text /Canvas/Panel/Label "7"
call Counter.Delayed 3
wait 0.5
expect field Counter.count 7
wait 0.6
expect field Counter.count 10
expect log "Added later"
set Counter.steps[1] 25
expect field Counter.steps[1] 25
expect active Counter.panel true
expect field Counter.panel.GameObject.activeSelf true
press /Canvas/Hidden   # inactive: does nothing
expect field Counter.count 10
expect scene 0
)",
                       &out);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("10 passed, 0 failed"), std::string::npos) << out;
    EXPECT_NE(out.find("is not active"), std::string::npos) << out;
}

TEST(ScriptRunner, FailuresShowExpectedAndActualAndSetTheStatus) {
    Fixture f;
    std::string out;
    int status =
        f.Run("boot\nexpect field Counter.count 3\nexpect field Counter.count 0.01 ~ 0.1\n", &out);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("expected 3, got 0"), std::string::npos) << out;
    EXPECT_NE(out.find("1 passed, 1 failed"), std::string::npos) << out;
}

TEST(ScriptRunner, ScriptErrorsNameTheLineAndExitWithTwo) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (Case c : {Case{"boot\nfly away\n", "line 2: unknown command"},
                   Case{"boot\ncall Nothing.Here 1\n", "line 2: no component Nothing"},
                   Case{"boot\nexpect field Counter.steps[9] 1\n", "out of range"},
                   Case{"boot\ncall Counter.Add many\n", "is not a int"},
                   Case{"boot\nexpect text /Canvas \"x\n", "unterminated string"}}) {
        Fixture f;
        std::string out;
        EXPECT_EQ(f.Run(c.script, &out), 2) << c.script;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

TEST(ScriptRunner, PrefsAreSetReadAndCleared) {
    Fixture f;
    std::string out;
    int status = f.Run(R"(
pref set Coin int 250
pref set Sensor float 2.5
pref set PlayerName string "Ali Reza"
expect pref Coin 250
expect pref Sensor 2.5
expect pref PlayerName "Ali Reza"
pref del Coin
expect pref Coin absent
pref clear
expect pref Sensor absent
)",
                       &out);
    EXPECT_EQ(status, 0) << out;
}

} // namespace

namespace {

TEST(ScriptRunner, ReferenceFieldsReadAsTheWidgetTheyPointAt) {
    Fixture f;
    std::string out;
    int status = f.Run("boot\npress /Canvas/Panel/Plus\nexpect text Counter.label \"5\"\n"
                       "expect active Counter.panel true\n",
                       &out);
    EXPECT_EQ(status, 0) << out;
}

} // namespace
