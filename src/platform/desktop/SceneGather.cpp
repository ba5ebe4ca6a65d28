// One walk over the active objects. World matrices are built parent first and memoised, so a
// deep car hierarchy costs one product per object and scaled parents shear as they should.
#include "platform/desktop/SceneGather.h"

#include "platform/engine/GameObject.h"

#include <unordered_map>

namespace desktop {

namespace {

// Collects in one pass what a frame needs from the world. GatherScene reads the current camera and
// its grading, then sorts the enabled components of the visited objects into meshes, texts, sun
// and environment, asking WorldMatrices for each model matrix. The matrix cache lasts for a single
// call, so movement between frames cannot leave stale entries. The resulting view points at the
// components themselves and must not outlive them.
class WorldMatrices {
public:
    const Matrix4& Of(const engine::Transform& t) {
        if (auto it = cache_.find(&t); it != cache_.end()) return it->second;
        Matrix4 local = Matrix4::TRS(t.localPosition(), t.localRotation(), t.localScale());
        // The recursion fills in missing ancestors first; siblings asked for later find their
        // parent cached. References handed out survive later insertions, because an unordered_map
        // does not move its elements when it grows.
        Matrix4 world = t.parent() ? Of(*t.parent()) * local : local;
        return cache_.emplace(&t, world).first->second;
    }

private:
    std::unordered_map<const engine::Transform*, Matrix4> cache_;
};

} // namespace

SceneView GatherScene(const engine::World& world) {
    SceneView view;
    view.camera = engine::Camera::Current(world);
    if (view.camera) {
        const engine::Transform& t = view.camera->transform();
        view.cameraPosition = t.position();
        view.cameraRotation = t.rotation();
        auto* grading = view.camera->gameObject().GetComponent<engine::ColorGrading>();
        if (grading && grading->isActiveAndEnabled()) view.grading = grading;
    }
    WorldMatrices matrices;
    world.ForEachObject(
        [&](engine::GameObject& go) {
            for (const auto& c : go.components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* r = dynamic_cast<const engine::MeshRenderer*>(c.get())) {
                    if (r->mesh) view.meshes.push_back({r, matrices.Of(go.transform())});
                } else if (auto* text = dynamic_cast<const engine::TextMesh*>(c.get())) {
                    if (!text->text.empty())
                        view.texts.push_back({text, matrices.Of(go.transform())});
                } else if (auto* light = dynamic_cast<const engine::Light*>(c.get())) {
                    // The first active light met becomes the sun and later ones are ignored.
                    // Without any, sunForward keeps its default direction.
                    if (!view.sun) {
                        view.sun = light;
                        view.sunForward = go.transform().forward().Normalized();
                    }
                } else if (auto* env = dynamic_cast<const engine::Environment*>(c.get())) {
                    if (!view.environment) view.environment = env;
                }
            }
            return true;
        },
        false);
    return view;
}

} // namespace desktop
