// A picture for interface images: a texture, or a flat colour when it has none.
#pragma once

#include "platform/render/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

class Sprite : public Object {
    KES_COMPONENT(Sprite, Object)

public:
    Sprite(std::string spriteName, std::shared_ptr<Texture2D> spriteTexture,
           Color tint = Color::White())
        : name(std::move(spriteName)), texture(std::move(spriteTexture)), tint(tint) {}

    std::string name;
    std::shared_ptr<Texture2D> texture;
    Color tint;
    // The part of the texture shown, in pixels from the bottom-left corner; an empty cut
    // shows the whole texture. A cut from texel centre to texel centre shows smooth blends.
    struct Cut {
        float x = 0, y = 0, width = 0, height = 0;
    } cut;

    std::string Describe() const override { return name; }
};

} // namespace engine
