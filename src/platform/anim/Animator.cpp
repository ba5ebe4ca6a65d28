// The animator's state machines and the writing of their tracks.
#include "platform/anim/Animator.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <charconv>
#include <cmath>

namespace engine {

// Runs one state machine per layer and turns the sampled tracks into property writes.
// SetController gives each distinct target one curve, shared by all states and layers. Each frame
// Update scales the elapsed time and calls Advance, which steps the layers and then lets Apply
// sample, blend and write. Parameters sit in values_ in the controller's order; setters only
// change the number there, and transitions read it at the next step.
KES_REFLECT(Animator) {
    t.Field("speed", &Animator::speed);
    t.Field("updateMode", &Animator::updateMode);
    t.Property<std::string>("stateName",
                            [](Animator& a) { return a.GetCurrentAnimatorStateInfo(0).name; });
    t.Property<float>("normalizedTime",
                      [](Animator& a) { return a.GetCurrentAnimatorStateInfo(0).normalizedTime; });
    t.Property<bool>("inTransition", [](Animator& a) { return a.IsInTransition(0); });
    t.Property<std::string>("parameters", [](Animator& a) { return a.ParametersText(); });
    t.Handler("SetParameter", &Animator::SetParameterText);
    t.Handler("Play", &Animator::PlayOnBaseLayer);
    t.Handler("Rebind", &Animator::Rebind);
}

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    // The result can be negative, so it is fit for comparing, not for indexing.
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    curves_.clear();
    layers_.clear();
    if (controller_)
        for (const AnimatorLayer& layer : controller_->layers) {
            LayerRun run;
            for (const AnimatorState& state : layer.states) {
                std::vector<int> curveOf;
                for (const PropertyTrack& track : state.tracks) {
                    size_t c = 0;
                    // Finds the curve that already drives this target. If two states both animate
                    // the same property, the second state's track gets the first one's index,
                    // which is what lets Apply blend between them.
                    while (c < curves_.size() && !curves_[c].Drives(track))
                        ++c;
                    if (c == curves_.size()) curves_.emplace_back(track);
                    curveOf.push_back(static_cast<int>(c));
                }
                run.curveOfTrack.push_back(std::move(curveOf));
            }
            layers_.push_back(std::move(run));
        }
    // Must come last: it enters the default states of the layers built above.
    Rebind();
}

// Resets parameters and playheads but writes no property; the objects change at the next Advance.
void Animator::Rebind() {
    values_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters)
        values_.push_back(p.defaultValue);
    for (size_t i = 0; i < layers_.size(); ++i)
        Enter(layers_[i], controller_->layers[i].defaultStateIndex(), 0);
}

// Gives the parameter's index, or -1 after a warning when the name is unknown or the type differs.
// Setters then do nothing and getters return false or 0.
int Animator::Parameter(std::string_view name, AnimatorParameter::Type type) const {
    const int i = controller_ ? controller_->FindParameter(name) : -1;
    const char* problem = nullptr;
    if (i < 0)
        problem = "does not exist";
    else if (controller_->parameters[i].type != type)
        problem = type == AnimatorParameter::Type::Bool ? "is not a bool" : "is not an int";
    if (!problem) return i;
    engine().log().Warning("Animator on " + gameObject().Path() + ": parameter '" +
                           std::string(name) + "' " + problem);
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameter::Type::Bool); i >= 0) values_[i] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameter::Type::Bool);
    return i >= 0 && values_[i] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorParameter::Type::Int); i >= 0) values_[i] = value;
}

int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameter::Type::Int);
    return i >= 0 ? values_[i] : 0;
}

AnimatorStateInfo Animator::Info(int layer, const Playhead& p) const {
    if (!controller_ || layer < 0 || layer >= layerCount() || p.state < 0) return {};
    const AnimatorState& s = controller_->layers[layer].states[p.state];
    // Time is not wrapped for a looping state: 5 seconds into a 2 second loop reads 2.5.
    return {s.name, StringToHash(s.name), static_cast<float>(p.seconds / s.effectiveLength()),
            s.effectiveLength(), s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[layer].inTransition) return {};
    return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].inTransition;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_ || layer < 0 || layer >= layerCount()) return;
    const AnimatorLayer& l = controller_->layers[layer];
    int state = l.FindState(stateName);
    if (state < 0) {
        engine().log().Warning("Animator on " + gameObject().Path() + ": no state '" +
                               std::string(stateName) + "'");
        return;
    }
    // Enter puts the playhead at 0, so the start time has to be set after it: 0.5 in a 2 second
    // state starts at 1 second. Playing the state already running restarts it.
    Enter(layers_[layer], state, 0);
    layers_[layer].current.seconds = normalizedTime * l.states[state].effectiveLength();
}

// With a duration the old state keeps playing beside the new one; without one the switch is
// immediate and a running blend is dropped. inTransition therefore implies a duration above 0,
// which Apply relies on when it divides by it.
void Animator::Enter(LayerRun& run, int state, float durationSeconds) {
    if (durationSeconds > 0) {
        run.next = {state, 0};
        run.inTransition = true;
        run.transitionElapsed = 0;
        run.transitionSeconds = durationSeconds;
    } else {
        run.current = {state, 0};
        run.next = {};
        run.inTransition = false;
    }
}

// An empty list holds, leaving the transition to its exit time, if it has one. A condition on an
// unknown parameter blocks the transition without a warning.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        int i = controller_->FindParameter(c.parameter);
        if (i < 0 || !c.Holds(values_[i])) return false;
    }
    return true;
}

void Animator::Step(const AnimatorLayer& layer, LayerRun& run, float seconds) {
    run.current.seconds += seconds;
    if (run.inTransition) {
        run.next.seconds += seconds;
        run.transitionElapsed += seconds;
        if (run.transitionElapsed >= run.transitionSeconds) {
            // The new state keeps the time it gathered while blending, so its motion does not
            // jump. With a 0.25 second transition and 0.1 second steps it takes over on the third
            // step, at 0.3 seconds, and its own transitions are checked in that same step.
            run.current = run.next;
            run.next = {};
            run.inTransition = false;
        }
    }
    if (run.inTransition || run.current.state < 0) return; // transitions are not interrupted
    const AnimatorState& current = layer.states[run.current.state];
    // Not wrapped either, so an exit time of 1.5 in a 2 second loop is reached at 3 seconds and
    // stays reached afterwards.
    const double normalized = run.current.seconds / current.effectiveLength();
    // Any-state transitions first, then the current state's own, each in list order.
    for (bool anyState : {true, false})
        for (const AnimatorTransition& t : layer.transitions) {
            if ((t.from == kAnyState) != anyState) continue;
            if (!anyState && t.from != current.name) continue;
            int to = layer.FindState(t.to);
            // An any-state transition into the current state is skipped, or it would restart that
            // state on every step while its conditions hold. A state's own transition to itself is
            // allowed.
            if (to < 0 || (anyState && to == run.current.state)) continue;
            if (t.hasExitTime && normalized < t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            // The first match wins and ends the step, so a layer starts at most one transition per
            // step and list order is priority.
            Enter(run, to, t.durationSeconds);
            return;
        }
}

// Zero seconds still takes transitions that are due and writes the tracks.
void Animator::Advance(float seconds) {
    if (!controller_) return;
    for (size_t i = 0; i < layers_.size(); ++i)
        Step(controller_->layers[i], layers_[i], seconds);
    Apply();
}

// Collects one value per curve before writing, so a property driven by several layers is set once,
// with the last layer's value.
void Animator::Apply() {
    frameValues_.assign(curves_.size(), 0.f);
    frameWriter_.assign(curves_.size(), -1);
    for (size_t l = 0; l < layers_.size(); ++l) {
        const LayerRun& run = layers_[l];
        const AnimatorLayer& layer = controller_->layers[l];
        const int writer = static_cast<int>(l);
        // The state being left, then the one being entered blended over it by the progress.
        const float weight = run.inTransition
                                 ? static_cast<float>(run.transitionElapsed / run.transitionSeconds)
                                 : 1.f;
        // Outside a transition `next` has state -1 and is skipped. The order matters, as the
        // entering state blends over what the leaving one stored.
        for (const Playhead* p : {&run.current, &run.next}) {
            if (p->state < 0) continue;
            const AnimatorState& state = layer.states[p->state];
            double t = p->seconds;
            // Wraps a loop: 5 seconds in a 2 second state samples at 1 second. Other states pass
            // their time on unwrapped.
            if (state.loop) t = std::fmod(t, state.effectiveLength());
            const bool entering = p == &run.next;
            for (size_t k = 0; k < state.tracks.size(); ++k) {
                const int c = run.curveOfTrack[p->state][k];
                const float v = state.tracks[k].Sample(static_cast<float>(t));
                // Blends only over a value this same layer stored: from 10 towards 20 at weight
                // 0.25 gives 12.5. A property that only the entering state animates takes its
                // value in full at once, and one that only the leaving state animates stays at
                // full strength until the blend ends.
                if (entering && frameWriter_[c] == writer)
                    frameValues_[c] += (v - frameValues_[c]) * weight;
                else
                    frameValues_[c] = v;
                frameWriter_[c] = writer;
            }
        }
    }
    // A curve that no playing state drives is left alone, so its property keeps its last value.
    for (size_t c = 0; c < curves_.size(); ++c)
        if (frameWriter_[c] >= 0) curves_[c].Write(gameObject(), frameValues_[c], engine().log());
}

void Animator::Update() {
    const Time& time = engine().time();
    Advance((updateMode == UpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime) *
            speed);
}

void Animator::SetParameterText(std::string assignment) {
    // Splits at the first '='. Without one the whole text is the name and the value is empty,
    // which both checks below refuse.
    const size_t eq = assignment.find('=');
    const std::string name = assignment.substr(0, eq);
    const std::string text = eq == std::string::npos ? "" : assignment.substr(eq + 1);
    const int i = controller_ ? controller_->FindParameter(name) : -1;
    int value = 0;
    bool ok = false;
    if (i >= 0 && controller_->parameters[i].type == AnimatorParameter::Type::Bool) {
        ok = text == "true" || text == "false" || text == "1" || text == "0";
        value = text == "true" || text == "1";
    } else if (i >= 0) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up, so "12x" is refused although 12 was read.
        ok = ec == std::errc{} && end == text.data() + text.size();
    }
    if (!ok) {
        engine().log().Warning("Animator on " + gameObject().Path() + ": cannot set '" +
                               assignment + "'");
        return;
    }
    // Reached only after a valid parse, so a bad assignment leaves the old value in place.
    values_[i] = value;
}

std::string Animator::ParametersText() const {
    std::string out;
    if (!controller_) return out;
    // values_ has one entry per parameter once Rebind has run, so the index fits both lists.
    for (size_t i = 0; i < values_.size(); ++i) {
        const AnimatorParameter& p = controller_->parameters[i];
        if (!out.empty()) out += ' ';
        out += p.name + '=';
        out += p.type == AnimatorParameter::Type::Bool ? (values_[i] ? "true" : "false")
                                                       : std::to_string(values_[i]);
    }
    return out;
}

} // namespace engine
