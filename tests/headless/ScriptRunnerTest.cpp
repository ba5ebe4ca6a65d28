// The script runner against a small scene: targets, handlers, presses and the closing count.
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/ScriptLine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;
using testing_support::TestEngine;

namespace {

// Runs small text scripts against a one-scene engine and checks both the exit status and the
// printed report. Counter is the component the scripts act on: its reflected fields and handlers
// are reached by name, either from a script line or through a button's click. Fixture registers
// the scene, and the script's own boot line loads it, so a script that needs Counter has to boot
// first. Run returns 0 when all expectations hold, 1 when one fails and 2 when a line is itself an
// error. The last test checks the line splitter without an engine.
struct Counter : Component {
    KES_COMPONENT(Counter, Component)

public:
    int count = 0;
    std::vector<int> steps{10, 20, 30};
    Ref<Text> label;
    Ref<GameObject> panel;
    void Add(int n) {
        count += n;
        // The label follows count only through this method. A script that sets Counter.count
        // directly leaves the old text in place.
        if (label) label->text = std::to_string(count);
    }
    void Delayed(int n) { StartCoroutine(AddLater(n)); }
    // A load that waits for the player, as a loading screen's does.
    void HoldLoad(int scene) {
        held = engine().scenes().LoadSceneAsync(scene);
        // With activation refused the load stays in progress, so a boot or load on the next script
        // line meets a scene that is still loading.
        held->allowSceneActivation = false;
    }
    std::shared_ptr<AsyncOperation> held;
    Routine AddLater(int n) {
        // The delay runs on engine time, so it passes only while the script lets frames go by.
        // After wait 0.5 the count is unchanged; a further wait 0.6 makes 1.1 s and the addition
        // has happened.
        co_await WaitForSeconds(1.0);
        Add(n);
        engine().log().Info("Added later");
    }
};
// Scripts and button bindings find members by these strings, so renaming one here breaks the
// script lines and Bind calls that use it.
KES_REFLECT(Counter) {
    t.Field("count", &Counter::count);
    t.Field("steps", &Counter::steps);
    t.Field("label", &Counter::label);
    t.Field("panel", &Counter::panel);
    t.Handler("Add", &Counter::Add);
    t.Handler("Delayed", &Counter::Delayed);
    t.Handler("HoldLoad", &Counter::HoldLoad);
}

struct Fixture {
    TestEngine e;
    Counter* counter = nullptr;
    Fixture() {
        // Registering only stores the recipe; the objects come into being when the scene is
        // loaded. The lambdas keep a pointer to this Fixture, so it must stay where it is for as
        // long as the scene can be loaded.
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
                panel.CreateChild("PlusFifty").AddComponent<Button>().onClick.Bind(c, "Add", 50);
                auto& hidden = root.CreateChild("Hidden");
                // The 100 makes a wrong press easy to see: if the inactive button reacted, a count
                // of 10 would become 110.
                hidden.AddComponent<Button>().onClick.Bind(c, "Add", 100);
                hidden.SetActive(false);
                counter = &c;
            }};
        });
    }
    // Runs one script on a fresh runner but on the fixture's own engine. Frames last 1/60 s, so
    // wait 0.5 spans about 30 of them. The callback is what the boot command calls to load scene
    // 0. The output is copied out after the run, whatever the status.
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
    // The count goes 0, then 5 from the button, 7 from the direct call, and 10 once the delayed 3
    // arrives. Pressing the hidden button is reported in the output but is no error, so the status
    // stays 0. The script holds ten expect lines, which gives the closing count checked below.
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
    // The count is 0 after boot, so expecting 3 fails. The next line still runs and passes,
    // because 0 lies within 0.1 of 0.01. That gives one of each, and a single failure is enough
    // for status 1.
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
        // A new fixture for each script keeps one case's scene and preferences from reaching the
        // next.
        Fixture f;
        std::string out;
        EXPECT_EQ(f.Run(c.script, &out), 2) << c.script;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

TEST(ScriptRunner, PrefsAreSetReadAndCleared) {
    Fixture f;
    std::string out;
    // There is no boot line, since preferences need no scene. The quotes keep the name with its
    // space as one word. Sensor outlives the deletion of Coin, so its absence at the end is the
    // work of clear.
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
    // Counter.label is a reference to the Text, so the line compares the widget's text, which the
    // press has just set to 5.
    int status = f.Run("boot\npress /Canvas/Panel/Plus\nexpect text Counter.label \"5\"\n"
                       "expect active Counter.panel true\n",
                       &out);
    EXPECT_EQ(status, 0) << out;
}

// Every way a script line can ask for too much or for nonsense: a script error naming the
// line, exit status 2, never a crash, a hang or a value quietly cut to fit.
TEST(ScriptRunner, BadArgumentsAreScriptErrorsWithTheirLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Limits follow the type of the target: 3000000000 is too big for a signed 32-bit int, and
    // 1e39 fits a double but not a float. At 60 frames a second, 36000 frames equal the 600
    // seconds that wait allows. Instances count from 0 over active buttons only, so with two of
    // them Button#2 is one too far. The blank line in the frames case shows that empty lines count
    // towards the number reported.
    const Case cases[] = {
        {"boot\npref set A int 99999999999\n", "line 2: '99999999999' is out of range"},
        {"boot\ncall Counter.Add 3000000000\n", "line 2: '3000000000' is out of range"},
        {"boot\nset Counter.count 1.5\n", "line 2: '1.5' is not a whole number"},
        {"boot\npref set F float 1e39\n", "line 2: '1e39' is out of range for a float"},
        {"boot\nwait 1e999\n", "line 2: '1e999' is out of range"},
        {"boot\nwait nan\n", "line 2: 'nan' is not a number"},
        {"boot\nseed -1\n", "line 2: '-1' is out of range (0 to 4294967295)"},
        {"boot\nexpect field Counter.count 0 ~ -1\n", "line 2: the tolerance must not be"},
        {"boot\n\nframes 2147483647\n", "line 3: frames takes 0 to 36000 (10 minutes"},
        {"boot\nframes -1\n", "line 2: frames takes 0 to 36000"},
        {"boot\nwait 1e9\n", "line 2: wait takes 0 to 600 seconds"},
        {"boot\nclock 2020-13-45T99:99:99\n", "line 2: '2020-13-45T99:99:99' is not a date"},
        {"boot\nclock 2021-02-29T12:00:00\n", "line 2: '2021-02-29T12:00:00' is not a date"},
        {"boot\nclock 2024-02-29T12:00:00x\n", "line 2: '2024-02-29T12:00:00x' is not a date"},
        {"boot\npress Button#-1\n", "line 2: bad instance number in 'Button#-1'"},
        {"boot\npress Button#99999999999\n", "line 2: bad instance number"},
        {"boot\npress Button#2\n", "line 2: Button#2 is out of range: 2 active Buttons are"},
        {"boot\nset Counter.steps[-1] 4\n", "line 2: bad index in 'steps[-1]'"},
        {"boot\nload 99\n", "line 2: no scene has build index 99"},
        {"boot\ncall Counter.HoldLoad 0\nboot\n", "line 3: boot while a scene is loading"},
        {"boot\ncall Counter.HoldLoad 0\nload 0\n", "line 3: load while a scene is loading"},
    };
    for (const Case& c : cases) {
        Fixture f;
        std::string out;
        EXPECT_EQ(f.Run(c.script, &out), 2) << c.script << out;
        // Including the prefix pins the line number to the script error itself, not to some other
        // part of the output.
        EXPECT_NE(out.find(std::string("script error ") + c.message), std::string::npos)
            << c.script << out;
    }
}

// Whole numbers compare exactly at any size; a float field still takes a tolerance.
TEST(ScriptRunner, IntegersCompareExactly) {
    Fixture f;
    std::string out;
    int status = f.Run(R"(
boot
pref set Coin int 2147483647
expect pref Coin 2147483647
expect pref Coin 2147483646
set Counter.count 16777217
expect field Counter.count 16777217
expect field Counter.count 16777216
expect field Counter.count 16777216.5 ~ 1
expect field Counter.count 16777210 ~ 7
clock 2024-02-29T23:59:59
)",
                       &out);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("FAIL line 5: expect pref Coin 2147483646\n     expected 2147483646, got "
                       "2147483647"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("FAIL line 8"), std::string::npos) << out;
    EXPECT_NE(out.find("4 passed, 2 failed"), std::string::npos) << out;
}

// `press Button#1` names the second button; a comment starts only where a word would.
TEST(ScriptRunner, AHashInsideAWordIsPartOfTheTarget) {
    Fixture f;
    std::string out;
    int status = f.Run("boot\npress Button#1 # the second active button\n"
                       "expect field Counter.count 50#not a comment here?\n",
                       &out);
    EXPECT_EQ(status, 2) << out; // "50#not" is one word, and not a number
    EXPECT_NE(out.find("line 3: '50#not' is not a number"), std::string::npos) << out;
    Fixture g;
    // With a space before it, the same kind of hash starts a comment, and 50 is read as a number.
    // Button#1 is PlusFifty, because counting starts at 0.
    EXPECT_EQ(g.Run("boot\npress Button#1   # the second active button\n"
                    "expect field Counter.count 50 #the count\n",
                    &out),
              0)
        << out;
}

TEST(ScriptLine, SplitsWordsQuotesEscapesAndComments) {
    struct Case {
        const char* raw;
        std::vector<std::string> words;
        const char* text;
    };
    // The words have quotes and escapes resolved, while text keeps them as written and drops only
    // the comment and the blanks before it. A hash right after a closing quote continues the word,
    // giving x#y, and an empty pair of quotes still yields a word.
    const Case cases[] = {
        {"press Button#7", {"press", "Button#7"}, "press Button#7"},
        {"press Button#7 # the seventh", {"press", "Button#7"}, "press Button#7"},
        {"# a whole comment", {}, ""},
        {"\t#tab first", {}, ""},
        {"type F \"a\\nb\"", {"type", "F", "a\nb"}, "type F \"a\\nb\""},
        {R"(type F "say \"hi\" \\ #not a comment")",
         {"type", "F", R"(say "hi" \ #not a comment)"},
         R"(type F "say \"hi\" \\ #not a comment")"},
        {"type F \"x\"#y", {"type", "F", "x#y"}, "type F \"x\"#y"},
        {"expect pref K \"\"  # empty", {"expect", "pref", "K", ""}, "expect pref K \"\""},
    };
    for (const Case& c : cases) {
        headless::ScriptLine line;
        std::string error;
        // A failed parse ends the test here, since the words and text compared below would mean
        // nothing.
        ASSERT_TRUE(headless::ScriptLine::Parse(1, c.raw, line, error)) << c.raw << error;
        EXPECT_EQ(line.words, c.words) << c.raw;
        EXPECT_EQ(line.text, c.text) << c.raw;
    }
}

} // namespace
