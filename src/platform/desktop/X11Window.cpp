// Two questions to the X server, through the display connection SDL opened.
#include "platform/desktop/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace desktop {

namespace {
bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
    if (!window) return false;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}
} // namespace

std::optional<PixelSize> X11WindowSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!X11Info(window, info)) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return std::nullopt;
    return PixelSize{attributes.width, attributes.height};
}

std::optional<bool> X11HasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!X11Info(window, info)) return std::nullopt;
    Display* display = info.info.x11.display;
    // A compliant window manager names its check window on the root (the EWMH convention).
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                    XA_WINDOW, &type, &format, &items, &after, &data);
    bool found = status == Success && type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return found;
}

} // namespace desktop
