// Places glyphs of a text in a rect: lines split at '\n', each drawn left to right exactly as
// stored (player texts are already shaped and in visual order), aligned by one of nine anchors;
// a text can be fitted to its rect.
#pragma once

#include "platform/desktop/FontAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string_view>
#include <vector>

namespace desktop {

struct GlyphQuad {
    float left, bottom, right, top; // layout units (reference pixels for the interface), y up
    float u0, v0, u1, v1;
};

struct TextBlock {
    std::vector<GlyphQuad> quads;
    float endX = 0, baselineY = 0; // pen position after the last glyph: where a caret goes
};

// `fontSize` is the em size in the rect's units. With `fit`, a text too wide or too tall for
// the rect is made smaller, or broken at one space into two lines when that leaves it larger;
// it never grows.
TextBlock LayoutText(FontAtlas& atlas, std::string_view utf8, const engine::Rect& rect,
                     float fontSize, engine::TextAnchor alignment, bool fit = false);

} // namespace desktop
