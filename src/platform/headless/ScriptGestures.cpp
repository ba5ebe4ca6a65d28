// A gesture is a touch that begins, moves a little every frame along a straight line for the
// given time, and ends the frame after it arrived.
#include "platform/headless/ScriptGestures.h"

#include "platform/engine/Engine.h"
#include "platform/headless/ScriptRunner.h"

#include <algorithm>
#include <vector>

namespace headless {

namespace {

using engine::Touch;
using engine::Vector2;

// What the desktop puts on "Mouse X"/"Mouse Y" per pixel the pointer moves.
constexpr float kMouseAxisPerPixel = 0.1f;

// Plays a drag or a pinch into the engine's input over several frames. Drag and Pinch describe
// each finger as a straight path and pass the paths to Gesture, which sets the touches through
// Place and then runs a frame, so the game sees one phase per frame. With a single finger the
// mouse follows it. The touches, button flags and mouse axes are reset after the Ended frame.
struct Finger {
    Vector2 from, to;
};

// The fraction `t` is 0 at the start of a path and 1 at its end. The delta is measured from the
// position the previous call stored, so it must be computed before that position is overwritten.
void Place(engine::Input& input, const std::vector<Finger>& fingers, float t, Touch::Phase phase,
           bool moved) {
    bool mouse = fingers.size() == 1;
    for (size_t i = 0; i < fingers.size(); ++i) {
        Touch& touch = input.touches[i];
        Vector2 at = fingers[i].from + (fingers[i].to - fingers[i].from) * t;
        touch.deltaPosition = moved ? at - touch.position : Vector2{};
        touch.position = at;
        touch.phase = phase;
    }
    if (mouse) {
        Vector2 d = input.touches[0].deltaPosition;
        input.mousePosition = input.touches[0].position;
        input.SetAxis("Mouse X", d.x * kMouseAxisPerPixel);
        input.SetAxis("Mouse Y", d.y * kMouseAxisPerPixel);
    }
}

void Gesture(ScriptRunner& r, const std::vector<Finger>& fingers, double seconds) {
    engine::Input& input = r.engine().input();
    bool mouse = fingers.size() == 1;
    input.touches.assign(fingers.size(), Touch{});
    for (size_t i = 0; i < fingers.size(); ++i)
        input.touches[i].fingerId = static_cast<int>(i);
    Place(input, fingers, 0, Touch::Phase::Began, false);
    if (mouse) input.mouseHeld[0] = input.mouseDown[0] = true;
    r.Frames(1);
    input.mouseDown[0] = false;
    // The clock starts after the Began frame, so the first Moved frame still has t = 0 and a zero
    // delta. If frames last 0.25 s, a 1 s gesture moves at t = 0, 0.25, 0.5, 0.75 and 1.
    double start = r.engine().time().unscaledTime;
    float t = 0;
    while (t < 1) {
        double elapsed = r.engine().time().unscaledTime - start;
        // A duration of zero or less arrives in one Moved frame, which also avoids the division.
        t = seconds > 0 ? static_cast<float>(std::min(1.0, elapsed / seconds)) : 1.f;
        Place(input, fingers, t, Touch::Phase::Moved, true);
        r.Frames(1);
    }
    Place(input, fingers, 1, Touch::Phase::Ended, false);
    if (mouse) input.mouseHeld[0] = false, input.mouseUp[0] = true;
    r.Frames(1);
    input.touches.clear();
    input.mouseUp[0] = false;
    input.SetAxis("Mouse X", 0);
    input.SetAxis("Mouse Y", 0);
}

} // namespace

void Drag(ScriptRunner& r, Vector2 from, Vector2 to, double seconds) {
    Gesture(r, {{from, to}}, seconds);
}

void Pinch(ScriptRunner& r, Vector2 centre, float fromGap, float toGap, double seconds) {
    // A gap of 200 around x = 640 puts the fingers at 540 and 740.
    Vector2 half{fromGap / 2, 0}, halfEnd{toGap / 2, 0};
    Gesture(r, {{centre - half, centre - halfEnd}, {centre + half, centre + halfEnd}}, seconds);
}

} // namespace headless
