// The sky: a gradient from the horizon colour to the top colour with a sun glow, fading into
// the fog below the horizon. Drawn after the opaque meshes at the far plane, so only the
// pixels nothing covers pay for it.
#pragma once

#include "platform/desktop/GlHandle.h"
#include "platform/desktop/SceneGather.h"
#include "platform/desktop/ShaderProgram.h"

#include <string>

namespace desktop {

class SkyPass {
public:
    bool Init(std::string& error);
    void Draw(const engine::Environment& environment, const Matrix4& viewProjection,
              engine::Vector3 cameraPosition, engine::Vector3 sunDirection, engine::Color sunColor);

private:
    ShaderProgram program_;
    GlVertexArray empty_;
};

} // namespace desktop
