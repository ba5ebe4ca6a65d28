// The level map of the menu scene: 36 level buttons in their four groups with completed
// marks, and the detail panel of the chosen level with its start and back buttons.
#pragma once

#include "flow/LevelManager.h"
#include "scenes/GameData.h"
#include "scenes/SceneArt.h"

namespace scenes {

// "MapPanel" under `canvas`, with every button bound to `levels` and listed in it.
void BuildLevelButtons(engine::GameObject& canvas, kestrion::LevelManager& levels,
                       const SceneArt& art, int firstId, int lastId);
// "LevelDetail" under `canvas`, wired into `levels`.
void BuildLevelDetail(engine::GameObject& canvas, kestrion::LevelManager& levels,
                      const SceneArt& art);
// The tables, colours and backgrounds of assets/levels.json.
void ApplyLevelTable(kestrion::LevelManager& levels, const LevelTable& table);

} // namespace scenes
