// Full-screen sky triangle.
#include "platform/desktop/SkyPass.h"

#include "platform/desktop/Shaders.h"

namespace desktop {

namespace {
engine::Vector3 Rgb(engine::Color c) {
    return {c.r, c.g, c.b};
}
} // namespace

bool SkyPass::Init(std::string& error) {
    // On failure the message is prefixed, false is returned and `empty_` stays without a vertex
    // array, so Draw needs an Init that returned true.
    if (!program_.Build("", shaders::kFullscreenVertex, shaders::kSkyFragment)) {
        error = "sky shader: " + program_.error();
        return false;
    }
    empty_ = NewVertexArray();
    return true;
}

void SkyPass::Draw(const engine::Environment& env, const Matrix4& viewProjection,
                   engine::Vector3 cameraPosition, engine::Vector3 sunDirection,
                   engine::Color sunColor) {
    program_.Use();
    program_.Set("uInverseViewProjection", viewProjection.Inverse());
    program_.Set("uCameraPosition", cameraPosition);
    program_.Set("uSkyTop", Rgb(env.skyTop));
    program_.Set("uSkyHorizon", Rgb(env.skyHorizon));
    program_.Set("uFogColor", Rgb(env.fogColor));
    program_.Set("uSunDirection", sunDirection);
    program_.Set("uSunColor", Rgb(sunColor));
    // The sky lies at the far plane, where the cleared depth is equal to its own; GL_LESS would
    // reject it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(empty_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth writes must come back on, since the mask also blocks glClear on the depth buffer. Both
    // states return to fixed values, not to what the caller had set.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace desktop
