// Building and looking up controller data.
#include "platform/anim/AnimatorController.h"

namespace engine {

// Tests integer parameter values against conditions and fills the vectors that make up a
// controller. Adding a layer, state or transition appends to a vector and returns a reference to
// the new element for the caller to configure. A later append to the same vector may reallocate
// and leave that reference dangling. Name lookups are linear scans giving an index or -1.
bool AnimatorCondition::Holds(int value) const {
    switch (mode) {
    case Mode::IsTrue:
        return value != 0;
    case Mode::IsFalse:
        return value == 0;
    case Mode::Equals:
        return value == threshold;
    case Mode::NotEqual:
        return value != threshold;
    case Mode::Greater:
        return value > threshold;
    case Mode::Less:
        return value < threshold;
    }
    return false;
}

// Names are not checked for duplicates; FindState returns the first match, so a second state with
// the same name can't be found by name.
AnimatorState& AnimatorLayer::AddState(std::string stateName, float lengthSeconds, bool loop) {
    states.push_back({std::move(stateName), lengthSeconds, loop, {}});
    return states.back();
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string_view from, std::string to) {
    AnimatorTransition& t = transitions.emplace_back();
    t.from = from;
    t.to = std::move(to);
    return t;
}

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Gives -1 only for a layer without states. A defaultState that matches nothing falls back to
// index 0, the same as an empty one.
int AnimatorLayer::defaultStateIndex() const {
    if (states.empty()) return -1;
    int i = defaultState.empty() ? 0 : FindState(defaultState);
    return i < 0 ? 0 : i;
}

// A name already present keeps its type as well as its value, so AddBool after AddInt leaves an
// int.
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    if (FindParameter(name) < 0)
        parameters.push_back(
            {std::move(name), AnimatorParameter::Type::Bool, defaultValue ? 1 : 0});
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
    if (FindParameter(name) < 0)
        parameters.push_back({std::move(name), AnimatorParameter::Type::Int, defaultValue});
    return *this;
}

AnimatorLayer& AnimatorController::AddLayer(std::string name) {
    layers.push_back({std::move(name), {}, {}, {}});
    return layers.back();
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace engine
