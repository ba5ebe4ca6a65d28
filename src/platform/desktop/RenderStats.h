// What one frame drew, for the frame benchmark and the tests; free of the graphics headers so
// that the command line can report it.
#pragma once

#include <cstddef>

namespace desktop {

struct RenderStats {
    int meshesDrawn = 0;
    int drawCalls = 0;
    size_t triangles = 0;
    int shadowCasters = 0;
};

} // namespace desktop
