// The pointer's ray cast against the rotation area, and the orbit's pitch clamp.
#include "foundation/RotateSpace.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScreenCollider2D.h"

#include <algorithm>

namespace kestrion {

bool PointerOverRotateSpace(engine::Engine& engine) {
    const engine::Input& input = engine.input();
    engine::Vector2 pointer =
        input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition;
    const engine::ScreenCollider2D* hit = engine.Service<engine::PhysicsWorld>().Raycast2D(pointer);
    return hit && hit->tag() == kRotateSpaceTag;
}

float ClampOrbitAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

} // namespace kestrion
