// The optional frame-time readout of a driving screen: the mean and the worst frame time of
// the last second, refreshed a few times a second. Hidden until Toggle (F3) shows it; it keeps
// counting while hidden, so it reads true the moment it shows.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

#include <deque>
#include <string>

namespace kestrion {

class FrameTimeReadout : public engine::Component {
    KES_COMPONENT(FrameTimeReadout, engine::Component)

public:
    engine::Ref<engine::GameObject> Panel; // shown while the readout is on
    engine::Ref<engine::Text> Readout;
    // "{mean}" and "{worst}" become milliseconds with one decimal.
    std::string Format = "{mean} / {worst} ms";
    float RefreshSeconds = 0.25f;

    void Toggle();
    bool shown() const { return Panel && Panel->activeSelf(); }
    // Over the frames of the last second, in milliseconds.
    float meanMs() const;
    float worstMs() const;

    void Update() override;

private:
    void Show();
    struct Frame {
        double at;     // unscaled time at its end
        float seconds; // how long it took
    };
    std::deque<Frame> frames_;
    double nextRefresh_ = 0;
};

} // namespace kestrion
