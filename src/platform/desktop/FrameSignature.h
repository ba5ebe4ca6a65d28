// What a frame would show, condensed into one number: the interface batch, every drawn mesh
// with its matrix, its mesh's version and what the shaders read of its materials, the camera,
// sky, sun and grading, the textures' versions, and the size of the drawable. Equal numbers
// mean the frame just drawn is still right, so a still screen is not drawn again (the window
// keeps showing it).
#pragma once

#include "platform/desktop/SceneGather.h"
#include "platform/desktop/UiBatch.h"

#include <cstdint>

namespace desktop {

struct FrameInputs {
    const SceneView& view;
    const UiBatch& ui;
    int drawableWidth = 0, drawableHeight = 0;
    bool shadows = false;
};

uint64_t FrameSignature(const FrameInputs& frame);

} // namespace desktop
