// Pictures the menus paint at load time: the profile pictures, the photo filters' colour lookup
// strips, the dark photo border and the game logo's emblem.
#pragma once

#include "platform/render/Sprite.h"
#include "scenes/menu/MenuData.h"

#include <memory>

namespace scenes::art {

std::shared_ptr<engine::Sprite> ProfilePicture(const ProfilePictureStyle& style, int index);
// A strip of 16 slices of 16x16: slice b, column r, row g holds the graded colour.
std::shared_ptr<engine::Texture2D> FilterLookup(const PhotoFilter& filter);
// Black, clear in the middle and darkening towards the edges; its alpha is the strength.
std::shared_ptr<engine::Sprite> DarkBorder();
// A wheel over a mountain line, white for tinting.
std::shared_ptr<engine::Sprite> LogoEmblem();

} // namespace scenes::art
