// Panel and sequence layers built from tracks and transitions.
#include "platform/anim/AnimatorPresets.h"

namespace engine {

using Type = AnimatorParameter::Type;

// Turns short descriptions of panels and sequences into controller layers. A PanelSwitch supplies
// parameters and the conditions for showing and hiding, and the panel_motion builders supply
// tweens, each a keyless track with its two end values. AddPanelLayer combines them into three
// states with eased keys. CountdownSteps prepares steps that AddSequenceLayer chains by exit time
// alone, without parameters.
PanelSwitch PanelSwitch::Bool(const std::string& name) {
    return {
        {{name, Type::Bool, 0}}, {AnimatorCondition::True(name)}, {AnimatorCondition::False(name)}};
}

PanelSwitch PanelSwitch::BoolPair(const std::string& showName, const std::string& hideName) {
    // Both conditions each way, so a pair set to true at once does not flip every frame.
    return {{{showName, Type::Bool, 0}, {hideName, Type::Bool, 0}},
            {AnimatorCondition::True(showName), AnimatorCondition::False(hideName)},
            {AnimatorCondition::True(hideName), AnimatorCondition::False(showName)}};
}

// The parameter starts at 0 unless the controller already has it, so a showValue of 0 meets the
// show condition from the outset.
PanelSwitch PanelSwitch::Int(const std::string& name, int showValue, int hideValue) {
    return {{{name, Type::Int, 0}},
            {AnimatorCondition::Equals(name, showValue)},
            {AnimatorCondition::Equals(name, hideValue)}};
}

namespace panel_motion {

namespace {
// Pairs by index: both arrays need at least as many entries as there are targets, in channel
// order. The callers pass two values for a position and three for a scale.
std::vector<PanelTween> Tweens(std::vector<PropertyTrack> targets, const float* hidden,
                               const float* shown) {
    std::vector<PanelTween> out;
    for (size_t i = 0; i < targets.size(); ++i)
        out.push_back({std::move(targets[i]), hidden[i], shown[i]});
    return out;
}
} // namespace

std::vector<PanelTween> Slide(const std::string& path, Vector2 hiddenPosition,
                              Vector2 shownPosition) {
    const float hidden[] = {hiddenPosition.x, hiddenPosition.y};
    const float shown[] = {shownPosition.x, shownPosition.y};
    // Empty keys still yield one track per channel; only the target matters here, as AddPanelLayer
    // writes the keys.
    return Tweens(tracks::AnchoredPosition(path, {}), hidden, shown);
}

std::vector<PanelTween> Fade(const std::string& path, float hiddenAlpha, float shownAlpha,
                             const std::string& component) {
    return {{tracks::Alpha(path, {}, component), hiddenAlpha, shownAlpha}};
}

std::vector<PanelTween> Scale(const std::string& path, Vector3 hiddenScale, Vector3 shownScale) {
    const float hidden[] = {hiddenScale.x, hiddenScale.y, hiddenScale.z};
    const float shown[] = {shownScale.x, shownScale.y, shownScale.z};
    return Tweens(tracks::TransformVector(path, "localScale", {}), hidden, shown);
}

} // namespace panel_motion

AnimatorLayer& AddPanelLayer(AnimatorController& controller, std::string layerName,
                             const PanelSwitch& panelSwitch, const std::vector<PanelTween>& motion,
                             float seconds) {
    // A parameter the controller already has keeps its default, so several panel layers can share
    // one switch.
    for (const AnimatorParameter& p : panelSwitch.parameters)
        if (p.type == Type::Bool)
            controller.AddBool(p.name, p.defaultValue != 0);
        else
            controller.AddInt(p.name, p.defaultValue);

    AnimatorLayer& layer = controller.AddLayer(std::move(layerName));
    // Must be added first: defaultState stays empty, which makes index 0 the default, and the
    // lookups below rely on this order.
    layer.AddState("Hidden");
    layer.AddState("Show", seconds);
    layer.AddState("Hide", seconds);
    // References are taken only once all three states exist, because each AddState may move the
    // earlier ones in memory.
    AnimatorState& hidden = layer.states[0];
    AnimatorState& show = layer.states[1];
    AnimatorState& hide = layer.states[2];
    for (const PanelTween& tween : motion) {
        PropertyTrack track = tween.target;
        // A single key holds its value at any time, so the resting state needs no particular
        // length.
        track.keys = {{0, tween.hidden}};
        hidden.tracks.push_back(track);
        track.keys = tracks::EaseOut(tween.hidden, tween.shown, seconds);
        show.tracks.push_back(track);
        track.keys = tracks::EaseOut(tween.shown, tween.hidden, seconds);
        hide.tracks.push_back(track);
    }
    // Leaving from "Hide" too lets a panel be shown again after it was closed, even partway
    // through closing, since no exit time is set.
    for (const char* from : {"Hidden", "Hide"}) {
        AnimatorTransition& t = layer.AddTransition(from, "Show");
        for (const AnimatorCondition& c : panelSwitch.show)
            t.When(c);
    }
    // No transition leads back to "Hidden". The last key of "Hide" holds the same hidden values,
    // so the panel can rest there.
    AnimatorTransition& close = layer.AddTransition("Show", "Hide");
    for (const AnimatorCondition& c : panelSwitch.hide)
        close.When(c);
    return layer;
}

AnimatorLayer& AddSequenceLayer(AnimatorController& controller, std::string layerName,
                                const std::vector<SequenceStep>& steps) {
    AnimatorLayer& layer = controller.AddLayer(std::move(layerName));
    // The returned reference is used up within this statement, before the next AddState can
    // invalidate it.
    for (const SequenceStep& step : steps)
        layer.AddState(step.name, step.lengthSeconds).tracks = step.tracks;
    // Starting at 1 means an empty or single-step list gets no transitions; three steps get two.
    // States are linked by name, so step names should be unique within the list.
    for (size_t i = 1; i < steps.size(); ++i)
        layer.AddTransition(steps[i - 1].name, steps[i].name).AfterExitTime(1);
    return layer;
}

std::vector<SequenceStep> CountdownSteps(const std::vector<std::string>& names,
                                         const std::vector<std::string>& labelPaths,
                                         float stepSeconds) {
    std::vector<SequenceStep> steps;
    // The shorter list sets the number of steps: four names with three paths give three steps.
    for (size_t i = 0; i < names.size() && i < labelPaths.size(); ++i) {
        SequenceStep step{names[i], stepSeconds, {}};
        // Each step sets the flag of every label, including paths left over without a name, so no
        // label depends on what an earlier step left behind.
        for (size_t j = 0; j < labelPaths.size(); ++j)
            step.tracks.push_back(tracks::Active(labelPaths[j], i == j));
        // The pop takes the first 30% of the step. With a 1 s step the scale eases from 1.6 to 1
        // in 0.3 s, then the last key holds it at 1.
        const float pop = 0.3f * stepSeconds;
        for (int axis = 0; axis < 3; ++axis)
            step.tracks.push_back(
                {labelPaths[i], "Transform", "localScale", axis, tracks::EaseOut(1.6f, 1.f, pop)});
        steps.push_back(std::move(step));
    }
    return steps;
}

} // namespace engine
