// The picture both loading screens show: one of their photos, drawn uniformly.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

#include <memory>
#include <vector>

namespace kestrion {

inline void ShowRandomPhoto(engine::Engine& engine, engine::Image* photo,
                            const std::vector<std::shared_ptr<engine::Sprite>>& photos) {
    if (!photo || photos.empty()) return;
    photo->sprite = photos[engine.random().Range(0, static_cast<int>(photos.size()))];
}

} // namespace kestrion
