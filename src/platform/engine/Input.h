// What the player does this frame: touches, mouse, keys, gamepad and named axes. The desktop
// backend fills it from SDL, the headless one from the script.
#pragma once

#include "platform/engine/Math.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

enum class Key {
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    Q,
    E,
    R,
    C,
    H,
    F,
    P,
    T,
    U,
    G,
    Space,
    LeftShift,
    Escape,
    Enter,
    Backspace,
    Tab,
    F1,
    F3,
    F11,
    F12,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9
};

// A game controller's buttons in the usual layout (A the lower face button).
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight
};

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int fingerId = 0;
    Vector2 position;      // pixels, origin bottom left
    Vector2 deltaPosition; // pixels moved since the last frame
    Phase phase = Phase::Began;
};

class Input {
public:
    // Axes: "Mouse X", "Mouse Y" (pointer movement this frame), and the held driving inputs
    // "throttle", "brake", "steer", "handbrake", "boost".
    float GetAxis(const std::string& name) const {
        auto it = axes.find(name);
        return it == axes.end() ? 0.f : it->second;
    }
    void SetAxis(const std::string& name, float value) { axes[name] = value; }

    bool GetKey(Key k) const { return keysHeld.count(k) > 0; }
    bool GetKeyDown(Key k) const { return keysDown.count(k) > 0; }
    bool GetPadButton(PadButton b) const { return padHeld.count(b) > 0; }
    bool GetPadButtonDown(PadButton b) const { return padDown.count(b) > 0; }
    bool GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld[b]; }
    bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown[b]; }
    bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp[b]; }
    int touchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int i) const { return touches.at(i); }

    // Clears what lasts a single frame; called by the backend before it adds new events.
    void BeginFrame() {
        keysDown.clear();
        padDown.clear();
        for (int b = 0; b < 3; ++b)
            mouseDown[b] = mouseUp[b] = false;
        axes["Mouse X"] = axes["Mouse Y"] = 0;
        scrollDelta = 0;
    }

    std::vector<Touch> touches;
    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    Vector2 mousePosition;
    float scrollDelta = 0;
    Vector3 acceleration{0, -1, 0}; // device tilt, in g
    std::unordered_set<Key> keysHeld, keysDown;
    std::unordered_set<PadButton> padHeld, padDown;
    std::unordered_map<std::string, float> axes;
};

} // namespace engine
