// SDL game controllers onto the engine's input: left stick x -> "GamepadSteer", right trigger
// -> "GamepadThrottle", left trigger -> "GamepadBrake", A -> "GamepadHandbrake", X ->
// "GamepadBoost" (axes 0..1, steer -1..1); every button also as an engine::PadButton, held and
// pressed, for the game's actions.
#pragma once

#include "platform/engine/Input.h"

#include <cstdint>
#include <functional>
#include <vector>

typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace desktop {

class GamepadInput {
public:
    GamepadInput() = default;
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Controller arrivals, departures and button presses; `setButton(button, down)` passes
    // the buttons on.
    void Handle(const SDL_Event& event,
                const std::function<void(engine::PadButton, bool)>& setButton);
    // Writes the held axes; all zero without a controller.
    void WriteAxes(engine::Input& input) const;
    // The left stick of the first controller held off centre (beyond the dead zone), -1..1
    // each way with up positive; zero without one.
    engine::Vector2 LeftStick() const;
    size_t connected() const { return controllers_.size(); }
    // Shakes every pad that can; false when none could.
    bool Rumble(int64_t milliseconds);

    static constexpr float kStickDeadZone = 0.12f;

private:
    std::vector<SDL_GameController*> controllers_;
};

} // namespace desktop
