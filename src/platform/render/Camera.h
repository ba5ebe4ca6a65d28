// A scene camera, and the colour-grading effect and dark border that may sit on it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Texture2D.h"

#include <memory>

namespace engine {

class Camera : public Component {
    KES_COMPONENT(Camera, Component)

public:
    float fieldOfView = 60.f; // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 800.f;
    Color clearColor{0.4f, 0.6f, 0.85f, 1};
    int depth = 0; // the enabled camera with the highest depth draws the scene

    // The camera that draws: the deepest enabled one.
    static Camera* Current(const class World& world);
};

// Colour grading: a lookup texture (a strip of 16 slices of 16x16) blended over the picture.
class ColorGrading : public Component {
    KES_COMPONENT(ColorGrading, Component)

public:
    std::shared_ptr<Texture2D> lookupTexture;
    float blend = 0.f;     // 0..1
    bool vignette = false; // the dark border image
};

} // namespace engine
