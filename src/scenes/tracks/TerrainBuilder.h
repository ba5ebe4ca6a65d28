// The map's ground as scene objects: the heightfield collider, the ground mesh, and the scenery
// that stands off the roads (trees or cacti, rocks), merged into a few meshes.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "scenes/tracks/MapGround.h"

namespace scenes {

// Ground meshes per side. One: the renderer cuts a large mesh into chunks itself, culls them
// and draws distant ones coarser, keeping the seams between its chunks; it does not keep the
// open edges of separate meshes, so several ground meshes would crack apart in the distance.
inline constexpr int kGroundChunks = 1;

// The "Terrain" object: a TerrainCollider and the chunk meshes under it.
engine::GameObject& BuildGround(engine::Scene& scene, const MapDesign& design,
                                const MapGround& ground);
// The "Scenery" object: plants and boulders, drawn and solid (trunks and rocks collide).
engine::GameObject& BuildScenery(engine::Scene& scene, const MapDesign& design,
                                 const MapGround& ground);

} // namespace scenes
