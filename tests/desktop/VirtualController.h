// A game controller for the window tests: an SDL virtual joystick with the game-controller
// layout (every axis and button of a real pad), its triggers let go, detached when it goes.
#pragma once

#include "platform/desktop/DesktopBackend.h"

#include <SDL.h>

namespace desktop_test {

class VirtualController {
public:
    explicit VirtualController(desktop::DesktopBackend& backend) : backend_(backend) {}
    ~VirtualController() {
        if (joystick_) SDL_JoystickClose(joystick_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    }
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    // True once the backend has it open as a game controller.
    bool Attach() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ < 0) return false;
        joystick_ = SDL_JoystickOpen(index_);
        // A trigger's raw axis runs from -32768 (let go) to 32767 (pulled all the way).
        if (joystick_)
            for (auto trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
                SDL_JoystickSetVirtualAxis(joystick_, trigger, -32768);
        Frames(3); // the arrival reaches the backend, which opens it as a game controller
        return joystick_ && SDL_IsGameController(index_);
    }
    void Tap(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED);
        Frames(1);
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED);
        Frames(1);
    }
    void SetAxis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            backend_.Step(1.0 / 60);
    }

private:
    desktop::DesktopBackend& backend_;
    SDL_Joystick* joystick_ = nullptr;
    int index_ = -1;
};

} // namespace desktop_test
