// Reflection of the render components, and the current-camera rule.
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

// Registers the script-visible fields of the rendering components and picks the camera that counts
// as current. The fields are bound directly to members, while a renderer's material is a getter
// only and gives null when its list is empty.
KES_REFLECT(MeshRenderer) {
    t.Field("castShadows", &MeshRenderer::castShadows);
    t.Property<Material*>("material", [](MeshRenderer& r) { return r.material(); });
}
KES_REFLECT(TextMesh) {
    t.Field("text", &TextMesh::text);
    t.Field("color", &TextMesh::color);
    t.Field("characterSize", &TextMesh::characterSize);
}
KES_REFLECT(Environment) {
    t.Field("skyTop", &Environment::skyTop);
    t.Field("skyHorizon", &Environment::skyHorizon);
    t.Field("fogColor", &Environment::fogColor);
    t.Field("fogStart", &Environment::fogStart);
    t.Field("fogEnd", &Environment::fogEnd);
}
KES_REFLECT(Light) {
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
}
KES_REFLECT(Camera) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("depth", &Camera::depth);
}
KES_REFLECT(ColorGrading) {
    t.Field("blend", &ColorGrading::blend);
    t.Field("vignette", &ColorGrading::vignette);
}

// Scans the world for the active, enabled camera with the greatest depth, and returns null when
// there is none. The comparison is strict, so on a tie the camera met first stays: with depths 0,
// 1 and 1, the second one wins.
Camera* Camera::Current(const World& world) {
    Camera* best = nullptr;
    world.ForEachObject(
        [&](GameObject& go) {
            for (const auto& c : go.components())
                if (auto cam = dynamic_cast<Camera*>(c.get()); cam && cam->isActiveAndEnabled())
                    if (!best || cam->depth > best->depth) best = cam;
            return true;
        },
        false);
    return best;
}

} // namespace engine
