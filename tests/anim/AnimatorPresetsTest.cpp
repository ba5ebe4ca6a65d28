// The menu panels and the start countdown built from the presets, driven like the game does.
#include "platform/anim/AnimatorPresets.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestEngine;

namespace {

// The two ends of the slide: hidden is 800 units below shown, so y rises from -800 to 0 as a panel
// opens.
constexpr Vector2 kHidden{0, -800};
constexpr Vector2 kShown{0, 0};

// A canvas object carrying the animator, with a panel child that has a rect and an image.
struct PanelRig {
    // The engine must stay the first member: members are initialised in declaration order, and the
    // references below point into its scene.
    TestEngine e;
    GameObject& canvas = e.scene().CreateObject("Canvas");
    GameObject& panel = canvas.CreateChild("Panel");
    RectTransform& rect = panel.AddComponent<RectTransform>();
    Image& image = panel.AddComponent<Image>();
    // The animator sits on the canvas, not on the panel, so the tweens reach the panel by its
    // child name.
    Animator& animator = canvas.AddComponent<Animator>();

    explicit PanelRig(const PanelSwitch& panelSwitch) {
        auto controller = std::make_shared<AnimatorController>();
        // The slide and the fade go into one list and so onto one layer, where a single switch
        // drives both over the same 0.5 s, about 30 frames.
        std::vector<PanelTween> motion = panel_motion::Slide("Panel", kHidden, kShown);
        for (PanelTween& t : panel_motion::Fade("Panel"))
            motion.push_back(t);
        AddPanelLayer(*controller, "Panel", panelSwitch, motion, 0.5f);
        animator.SetController(controller);
    }
    std::string State() const { return animator.GetCurrentAnimatorStateInfo(0).name; }
};

TEST(AnimatorPresets, ASlideMovesThePanelInAndOut) {
    PanelRig rig(PanelSwitch::Bool("Open"));
    rig.image.color = Color(0.2f, 0.4f, 0.6f, 1);
    rig.e.Frames(1);
    EXPECT_EQ(rig.rect.anchoredPosition, kHidden);
    // Only alpha drops to 0; red, green and blue keep the values set before the first frame.
    EXPECT_EQ(rig.image.color, Color(0.2f, 0.4f, 0.6f, 0)); // the fade leaves the tint alone

    rig.animator.SetBool("Open", true);
    // Ten of the 30 frames: the state is named "Show" from the start of the movement, so the name
    // alone does not mean the panel has arrived. At this point y must lie between -700 and 0.
    rig.e.Frames(10);
    EXPECT_EQ(rig.State(), "Show");
    EXPECT_GT(rig.rect.anchoredPosition.y, kHidden.y + 100); // eased: well on its way
    EXPECT_LT(rig.rect.anchoredPosition.y, kShown.y);
    EXPECT_GT(rig.image.color.a, 0.f);
    // With the ten before, this makes 40 frames against the 30 the motion needs, so the exact end
    // values can be compared.
    rig.e.Frames(30);
    EXPECT_EQ(rig.rect.anchoredPosition, kShown);
    EXPECT_FLOAT_EQ(rig.image.color.a, 1.f);
    // The state does not loop, so its time runs on past 1 while the panel rests: 40 frames of a
    // 30-frame motion come to about 1.3.
    EXPECT_GT(rig.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f);

    rig.animator.SetBool("Open", false);
    rig.e.Frames(40);
    EXPECT_EQ(rig.State(), "Hide");
    EXPECT_EQ(rig.rect.anchoredPosition, kHidden);
    EXPECT_FLOAT_EQ(rig.image.color.a, 0.f);
}

TEST(AnimatorPresets, PanelSwitchesOpenAndCloseOnTheirValues) {
    struct Step {
        const char* name;
        int value; // bools: 0 or 1
    };
    struct Case {
        const char* what;
        PanelSwitch panelSwitch;
        // The ignored steps are applied while the panel is open and must leave it so.
        std::vector<Step> open, close, ignored;
    } cases[] = {
        {"intro and extro pair",
         PanelSwitch::BoolPair("MapMenuIntro", "MapMenuExtro"),
         {{"MapMenuIntro", 1}, {"MapMenuExtro", 0}},
         {{"MapMenuExtro", 1}, {"MapMenuIntro", 0}},
         {{"MapMenuIntro", 1}, {"MapMenuExtro", 1}}},
        {"integer 2 shows and 3 hides",
         PanelSwitch::Int("ErrorBoxDialog", 2, 3),
         {{"ErrorBoxDialog", 2}},
         {{"ErrorBoxDialog", 3}},
         {{"ErrorBoxDialog", 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, so no parameter or state carries over from the one before.
        PanelRig rig(c.panelSwitch);
        auto set = [&](const std::vector<Step>& steps) {
            for (const Step& s : steps)
                if (c.panelSwitch.parameters.front().type == AnimatorParameter::Type::Bool)
                    rig.animator.SetBool(s.name, s.value != 0);
                else
                    rig.animator.SetInteger(s.name, s.value);
            // The frames run only after all the steps are set, so the animator sees a pair of
            // bools as a finished combination. While closing, both are briefly 1 between the two
            // calls, but no frame runs then.
            rig.e.Frames(40);
        };
        set(c.open);
        EXPECT_EQ(rig.rect.anchoredPosition, kShown);
        set(c.ignored); // neither opens nor closes: stays open
        EXPECT_EQ(rig.State(), "Show");
        set(c.close);
        EXPECT_EQ(rig.rect.anchoredPosition, kHidden);
        set(c.open);
        // Opening again starts from the state the closing left, not from the one the layer began
        // in, so the way back to "Show" must exist from both.
        EXPECT_EQ(rig.rect.anchoredPosition, kShown);
    }
}

TEST(AnimatorPresets, PanelsOnSeparateLayersMoveIndependently) {
    TestEngine e;
    GameObject& menu = e.scene().CreateObject("Menu");
    RectTransform& profile = menu.CreateChild("Profile").AddComponent<RectTransform>();
    RectTransform& map = menu.CreateChild("Map").AddComponent<RectTransform>();
    auto controller = std::make_shared<AnimatorController>();
    // Layers are numbered in the order they are added: Profile becomes layer 0 and Map layer 1,
    // the indices used in the checks below.
    AddPanelLayer(*controller, "Profile", PanelSwitch::Bool("ProfileOpen"),
                  panel_motion::Slide("Profile", kHidden, kShown), 0.3f);
    AddPanelLayer(*controller, "Map", PanelSwitch::Bool("MapOpen"),
                  panel_motion::Slide("Map", kHidden, kShown), 0.3f);
    Animator& animator = menu.AddComponent<Animator>();
    animator.SetController(controller);
    animator.SetBool("MapOpen", true);
    // 30 frames are 0.5 s, more than the 0.3 s slide takes.
    e.Frames(30);
    EXPECT_EQ(map.anchoredPosition, kShown);
    EXPECT_EQ(profile.anchoredPosition, kHidden);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(1).name, "Show");
    // "Hidden" is where a layer starts before it has ever been opened. A panel that was opened and
    // then closed rests in "Hide" instead.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Hidden");
}

TEST(AnimatorPresets, TheCountdownShowsEachLabelAndEndsAfterItsSteps) {
    TestEngine e;
    GameObject& start = e.scene().CreateObject("StartLevelAnim");
    // These names serve three times: as the endings of the label objects, as the names of the
    // states, and as the order the states must be seen in.
    const std::vector<std::string> names{"3", "2", "1", "GO"};
    std::vector<GameObject*> labels;
    for (const std::string& n : names)
        labels.push_back(&start.CreateChild("Label" + n));
    auto controller = std::make_shared<AnimatorController>();
    // Four steps of 0.75 s make 3 s, about 180 frames. The second list gives each step its label
    // object, in the same order as the names.
    AddSequenceLayer(*controller, "Base Layer",
                     CountdownSteps(names, {"Label3", "Label2", "Label1", "LabelGO"}, 0.75f));
    Animator& animator = start.AddComponent<Animator>();
    animator.SetController(controller);

    // What the level controller checks each frame after movement.
    auto finished = [&] {
        // Normalised time belongs to the current state alone, so the last step, which nothing
        // follows, is the one that can stay past 1. The transition check keeps a step that is just
        // being left from counting as the end.
        return animator.GetCurrentAnimatorStateInfo(0).normalizedTime > 1 &&
               !animator.IsInTransition(0);
    };
    int frames = 0;
    std::vector<std::string> seen;
    // The limit of 600 frames, 10 s, ends the loop if the countdown never finishes.
    while (!finished() && frames < 600) {
        e.Frames(1);
        ++frames;
        std::string state = animator.GetCurrentAnimatorStateInfo(0).name;
        // A state is recorded only when it differs from the last one seen, so the labels are
        // checked on the first frame of each step, when exactly one of them must be active.
        if (seen.empty() || seen.back() != state) {
            seen.push_back(state);
            for (size_t i = 0; i < labels.size(); ++i)
                EXPECT_EQ(labels[i]->activeSelf(), names[i] == state) << state;
        }
    }
    EXPECT_EQ(seen, names);
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(frames / 60.f, 3.f, 0.05f);
    EXPECT_EQ(labels[3]->transform().localScale(), Vector3::One()); // popped in and settled
}

TEST(AnimatorPresets, AMissingTargetIsReportedOnce) {
    TestEngine e;
    auto controller = std::make_shared<AnimatorController>();
    AddPanelLayer(*controller, "Panel", PanelSwitch::Bool("Open"),
                  panel_motion::Fade("NoSuchChild"), 0.3f);
    Animator& animator = e.scene().CreateObject("Canvas").AddComponent<Animator>();
    animator.SetController(controller);
    // The target stays missing through all 30 frames, so a report made on every evaluation would
    // show up as a count far above 1.
    e.Frames(30);
    int reports = 0;
    for (const std::string& line : e->log().lines())
        if (line.find("nothing to animate at 'NoSuchChild'") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

} // namespace
