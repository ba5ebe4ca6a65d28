// The house adverts' pictures, painted by code from their recipe.
#pragma once

#include "platform/ads/AdCatalogue.h"
#include "platform/render/Texture2D.h"

#include <memory>
#include <string>

namespace ads {

std::shared_ptr<engine::Texture2D> PaintPicture(const PictureRecipe& recipe, int width, int height,
                                                std::string name);

} // namespace ads
