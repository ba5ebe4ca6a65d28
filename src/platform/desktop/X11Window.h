// What the X server itself says about the game's window, for the cases SDL's own idea is wrong:
// SDL takes a full-screen switch as done the moment it asks for it, while a window manager may
// take a moment, refuse, or be missing (a bare X server, where nobody resizes the window).
// Both answers are empty off X11 (Wayland, other drivers), where SDL's sizes are used.
#pragma once

#include <optional>

struct SDL_Window;

namespace desktop {

struct PixelSize {
    int width = 0, height = 0;
};

// The window's size as the X server has it now.
std::optional<PixelSize> X11WindowSize(SDL_Window* window);
// Whether a window manager that honours full-screen requests runs on the window's screen.
std::optional<bool> X11HasWindowManager(SDL_Window* window);

} // namespace desktop
