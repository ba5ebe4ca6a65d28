// Plays an AnimatorController on an object: keeps its parameters, runs each layer's state
// machine once a frame (in Update, on game time unless told to use unscaled time) and writes
// the current states' tracks onto the objects below it, blending during a transition.
//
// Scripts and buttons reach it through reflection:
//   properties  stateName, normalizedTime, inTransition (layer 0, read-only), speed,
//               updateMode (0 game time, 1 unscaled), parameters ("Open=true Dialog=2", read-only)
//   handlers    SetParameter("Name=value") (true/false/1/0 for bools, a number for ints),
//               Play("State") (layer 0, from the start), Rebind()
#pragma once

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;         // Animator::StringToHash(name)
    float normalizedTime = 0; // time in the state over its length; passes 1 when it has played
    float lengthSeconds = 0;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
    KES_COMPONENT(Animator, Component)

public:
    enum class UpdateMode { Normal, UnscaledTime };

    float speed = 1.f;
    UpdateMode updateMode = UpdateMode::Normal;

    // Starts every layer in its default state with the default parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // During a transition the current state is still the one being left; the next is where
    // it goes. Out-of-range layers give an empty info.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Jumps to a state at once (ending any transition) at a normalised time.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    // Back to the defaults: parameters and every layer's default state.
    void Rebind();
    // One step of `seconds` (already scaled): transitions, time, then the tracks.
    void Advance(float seconds);

    static int StringToHash(std::string_view name);

    void Update() override;

private:
    struct Playhead {
        int state = -1;
        double seconds = 0;
    };
    struct LayerRun {
        Playhead current, next;
        bool inTransition = false;
        double transitionElapsed = 0, transitionSeconds = 0;
        std::vector<std::vector<int>> curveOfTrack; // [state][track] -> index into curves_
    };

    int Parameter(std::string_view name, AnimatorParameter::Type type) const;
    void Step(const AnimatorLayer& layer, LayerRun& run, float seconds);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Enter(LayerRun& run, int state, float durationSeconds);
    void Apply();
    AnimatorStateInfo Info(int layer, const Playhead& p) const;
    void SetParameterText(std::string assignment);
    void PlayOnBaseLayer(std::string stateName) { Play(stateName); }
    std::string ParametersText() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> values_; // by parameter index, bools as 0/1
    std::vector<LayerRun> layers_;
    std::vector<AnimatedProperty> curves_; // one per animated value across all states
    std::vector<float> frameValues_;
    std::vector<int> frameWriter_; // the layer that set each value this frame, -1 none
};

} // namespace engine
