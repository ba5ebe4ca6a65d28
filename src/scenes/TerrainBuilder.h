// The map's ground as scene objects: the heightfield collider, the ground drawn in 8 x 8 chunks
// (each culled on its own), and the scenery that stands off the roads (trees or cacti, rocks),
// merged into a few meshes.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "scenes/MapGround.h"

namespace scenes {

inline constexpr int kGroundChunks = 8; // per side

// The "Terrain" object: a TerrainCollider and the chunk meshes under it.
engine::GameObject& BuildGround(engine::Scene& scene, const MapSpec& spec, const MapGround& ground);
// The "Scenery" object: visual only, nothing to collide with.
engine::GameObject& BuildScenery(engine::Scene& scene, const MapSpec& spec,
                                 const MapGround& ground);

} // namespace scenes
