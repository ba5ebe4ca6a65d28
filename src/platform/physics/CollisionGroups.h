// Bullet collision groups and user-pointer kinds shared by the physics world's files.
#pragma once

namespace engine::physics_detail {

// Which kinds of objects Bullet looks at together: static things never meet static or
// kinematic things, and triggers meet only what moves.
inline constexpr int kDynamicGroup = 1, kStaticGroup = 2, kKinematicGroup = 4, kTriggerGroup = 8;
inline constexpr int kAllGroups = kDynamicGroup | kStaticGroup | kKinematicGroup | kTriggerGroup;
inline constexpr int kStaticMask = kDynamicGroup;
inline constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup;
inline constexpr int kTriggerMask = kDynamicGroup | kKinematicGroup;

// What a Bullet object's user pointer is.
inline constexpr int kColliderObject = 1, kBodyObject = 2;

// Contact points closer than this count as touching.
inline constexpr float kTouchDistance = 0.f;

} // namespace engine::physics_detail
