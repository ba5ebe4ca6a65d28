// The menu's adverts: the coin video in the shop page's "Offers" frame with its waiting
// indicator and notice line, and the two copies of the native banner, one in that frame and
// one as a strip across the top of the home page.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "scenes/SceneArt.h"

namespace scenes {

// `coinText` is the menu's coin balance, which the video's payment counts up.
void BuildShopOffers(engine::GameObject& canvas, const SceneArt& art, engine::Text* coinText);

} // namespace scenes
