// Frame times over a sliding second of real time, from the engine's unscaled clock.
#include "flow/FrameTimeReadout.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdio>

namespace kestrion {

// Update queues each frame's length and drops frames a second old or older, whether or not the
// panel is visible. The mean and worst are worked out from that queue on request, and Show writes
// them into the text. While the panel is shown, Update calls Show once nextRefresh_ has passed.
KES_REFLECT(FrameTimeReadout) {
    t.Field("Panel", &FrameTimeReadout::Panel);
    t.Field("Readout", &FrameTimeReadout::Readout);
    t.Field("Format", &FrameTimeReadout::Format);
    t.Field("RefreshSeconds", &FrameTimeReadout::RefreshSeconds);
    t.Handler("Toggle", &FrameTimeReadout::Toggle);
    t.Property<float>("meanMs", [](FrameTimeReadout& r) { return r.meanMs(); });
    t.Property<float>("worstMs", [](FrameTimeReadout& r) { return r.worstMs(); });
}

namespace {
std::string Milliseconds(float ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", ms);
    return text;
}
void Fill(std::string& text, const std::string& slot, const std::string& value) {
    // Replaces the first occurrence only, and a format without the slot stays as it is.
    if (auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), value);
}
} // namespace

float FrameTimeReadout::meanMs() const {
    // Before the first Update the queue is empty, and the division below would have a zero count.
    if (frames_.empty()) return 0;
    double sum = 0;
    for (const Frame& f : frames_)
        sum += f.seconds;
    return static_cast<float>(sum / static_cast<double>(frames_.size()) * 1000.0);
}

float FrameTimeReadout::worstMs() const {
    float worst = 0;
    for (const Frame& f : frames_)
        worst = std::max(worst, f.seconds);
    return worst * 1000.f;
}

void FrameTimeReadout::Toggle() {
    if (!Panel) return;
    Panel->SetActive(!Panel->activeSelf());
    // Written at once on opening, since the text has not been refreshed while hidden.
    if (shown()) Show();
}

void FrameTimeReadout::Show() {
    if (!Readout) return;
    std::string text = Format;
    Fill(text, "{mean}", Milliseconds(meanMs()));
    Fill(text, "{worst}", Milliseconds(worstMs()));
    Readout->text = std::move(text);
    nextRefresh_ = engine().time().unscaledTime + RefreshSeconds;
}

void FrameTimeReadout::Update() {
    const engine::Time& time = engine().time();
    frames_.push_back({time.unscaledTime, time.unscaledDeltaTime});
    // Frames are queued in time order, so the loop can stop at the first recent one: at 10.0 s a
    // frame that ended at 9.0 goes and one from 9.01 stays.
    while (!frames_.empty() && frames_.front().at <= time.unscaledTime - 1.0)
        frames_.pop_front();
    if (shown() && time.unscaledTime >= nextRefresh_) Show();
}

} // namespace kestrion
