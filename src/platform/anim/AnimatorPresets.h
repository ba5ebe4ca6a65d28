// Ready-made layers for the menus: panels that slide, fade or pop in and out on a parameter,
// and one-shot sequences such as the level start countdown, whose last state's normalised
// time passing 1 tells the game it has finished.
#pragma once

#include "platform/anim/AnimatorController.h"

#include <string>
#include <vector>

namespace engine {

// The parameter values that show a panel and the ones that hide it.
struct PanelSwitch {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorCondition> show, hide;

    // true shows, false hides.
    static PanelSwitch Bool(const std::string& name);
    // Two bools: show = showName true and hideName false; hide = the opposite.
    static PanelSwitch BoolPair(const std::string& showName, const std::string& hideName);
    // An int: showValue shows, hideValue hides, anything else leaves the panel as it is.
    static PanelSwitch Int(const std::string& name, int showValue, int hideValue);
};

// One value of a panel that moves between where it rests hidden and where it rests shown.
struct PanelTween {
    PropertyTrack target; // keys unused
    float hidden = 0, shown = 1;
};

namespace panel_motion {
std::vector<PanelTween> Slide(const std::string& path, Vector2 hiddenPosition,
                              Vector2 shownPosition);
std::vector<PanelTween> Fade(const std::string& path, float hiddenAlpha = 0, float shownAlpha = 1,
                             const std::string& component = "Graphic");
std::vector<PanelTween> Scale(const std::string& path, Vector3 hiddenScale, Vector3 shownScale);
} // namespace panel_motion

// A layer with the states "Hidden" (the default, at rest), "Show" and "Hide", each move
// easing over `seconds`. The switch's parameters are added to the controller.
AnimatorLayer& AddPanelLayer(AnimatorController& controller, std::string layerName,
                             const PanelSwitch& panelSwitch, const std::vector<PanelTween>& motion,
                             float seconds);

struct SequenceStep {
    std::string name;
    float lengthSeconds = 1;
    std::vector<PropertyTrack> tracks;
};

// The steps one after the other, each moving on when it has played through.
AnimatorLayer& AddSequenceLayer(AnimatorController& controller, std::string layerName,
                                const std::vector<SequenceStep>& steps);

// A countdown: step i shows labelPaths[i] (popping in from a larger scale) and hides the
// other labels. Names and paths pair up, e.g. {"3", "2", "1", "GO"}.
std::vector<SequenceStep> CountdownSteps(const std::vector<std::string>& names,
                                         const std::vector<std::string>& labelPaths,
                                         float stepSeconds);

} // namespace engine
