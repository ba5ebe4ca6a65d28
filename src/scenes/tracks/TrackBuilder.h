// One level layout as scene objects: its road, markers, checkpoints, coins, obstacles,
// billboards and driving line under the layout's root, and its start point and finish line
// under their own holders (the level controller switches all three per level).
#pragma once

#include "flow/GamePlayMAnager.h"
#include "scenes/tracks/TrackParts.h"

namespace scenes {

struct LayoutObjects {
    engine::GameObject* level = nullptr;
    engine::Transform* start = nullptr;
    engine::Transform* finish = nullptr;
};

LayoutObjects BuildLayout(engine::GameObject& levels, engine::GameObject& starts,
                          engine::GameObject& finishes, const LayoutBuild& build);

} // namespace scenes
