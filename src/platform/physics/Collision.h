// What OnCollisionEnter receives: the other collider of a new contact and how they met.
#pragma once

#include "platform/engine/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // the other collider's body, or none when it is static
    GameObject* gameObject = nullptr;
    Vector3 relativeVelocity; // the other side's velocity minus this side's, at the contact
    Vector3 point;            // deepest contact point, world space
    Vector3 normal;           // pointing from the other collider towards this one
};

} // namespace engine
