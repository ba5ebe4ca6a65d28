// The rewards of the shop page: the daily reward, the gift-code field and the free-coins
// panel, with the server-time component they share. Values come from assets/rewards.json
// (period, coins, server paths, texts) and assets/settings.json (links, the game's title).
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"

namespace scenes {

struct SceneArt;

// Into the shop page's "Rewards" frame under `canvas` (the pop-ups over the whole page);
// `coinText` is the menu's balance, which every reward refreshes.
void BuildShopRewards(engine::Scene& scene, engine::GameObject& canvas, const SceneArt& art,
                      engine::Text& coinText);

} // namespace scenes
