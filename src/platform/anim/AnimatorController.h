// What an animator plays, as plain data: bool and int parameters, and layers of states with
// the transitions between them. Layers run side by side on one animator (one per menu panel,
// say) and share its parameters. Build it once, then hand it to animators; do not change a
// controller an animator already plays.
#pragma once

#include "platform/anim/PropertyTrack.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorParameter {
    enum class Type { Bool, Int };
    std::string name;
    Type type = Type::Bool;
    int defaultValue = 0; // bools: 0 or 1
};

struct AnimatorCondition {
    enum class Mode { IsTrue, IsFalse, Equals, NotEqual, Greater, Less };
    std::string parameter;
    Mode mode = Mode::IsTrue;
    int threshold = 0;

    static AnimatorCondition True(std::string name) { return {std::move(name), Mode::IsTrue, 0}; }
    static AnimatorCondition False(std::string name) { return {std::move(name), Mode::IsFalse, 0}; }
    static AnimatorCondition Equals(std::string name, int v) {
        return {std::move(name), Mode::Equals, v};
    }
    static AnimatorCondition NotEqual(std::string name, int v) {
        return {std::move(name), Mode::NotEqual, v};
    }
    static AnimatorCondition Greater(std::string name, int v) {
        return {std::move(name), Mode::Greater, v};
    }
    static AnimatorCondition Less(std::string name, int v) {
        return {std::move(name), Mode::Less, v};
    }
    bool Holds(int value) const;
};

struct AnimatorTransition {
    std::string from; // kAnyState: from whatever state the layer is in (but not into itself)
    std::string to;
    std::vector<AnimatorCondition> conditions; // all must hold
    bool hasExitTime = false;
    float exitTime = 1; // normalised time of `from` the transition waits for
    float durationSeconds = 0;

    AnimatorTransition& When(AnimatorCondition c) {
        conditions.push_back(std::move(c));
        return *this;
    }
    AnimatorTransition& AfterExitTime(float normalizedTime = 1) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& Over(float seconds) {
        durationSeconds = seconds;
        return *this;
    }
};

inline constexpr std::string_view kAnyState = "";

struct AnimatorState {
    std::string name;
    float lengthSeconds = 1; // a state without length counts as one second long
    bool loop = false;
    std::vector<PropertyTrack> tracks;

    float effectiveLength() const { return lengthSeconds > 0 ? lengthSeconds : 1.f; }
};

struct AnimatorLayer {
    std::string name;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; // in priority order, any-state ones tried first

    AnimatorState& AddState(std::string stateName, float lengthSeconds = 1, bool loop = false);
    AnimatorTransition& AddTransition(std::string_view from, std::string to);
    int FindState(std::string_view stateName) const; // -1 when absent
    int defaultStateIndex() const;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Adding a parameter that exists already keeps the first one.
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorLayer& AddLayer(std::string name);
    int FindParameter(std::string_view name) const; // -1 when absent
};

} // namespace engine
