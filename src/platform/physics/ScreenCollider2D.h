// A 2D collider in screen space for pointer ray casts (the garage's "RotateSpace" area): a
// rect in reference pixels (1280x720, origin bottom left), the same space as RectTransform
// rects; the highest sortingOrder is on top. Its tag is its object's tag.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace engine {

class PhysicsWorld;

struct ScreenRect2D {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

class ScreenCollider2D : public Component {
    KES_COMPONENT(ScreenCollider2D, Component)

public:
    ScreenRect2D rect;
    int sortingOrder = 0;

    ScreenRect2D ScreenRect() const { return rect; }
    const std::string& tag() const { return gameObject().tag; }

    void OnEnable() override;
    void OnDisable() override;
    ~ScreenCollider2D() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
};

} // namespace engine
