// Shelf packing of distance-field glyphs. A full atlas starts over: glyphs in use are simply
// rasterised again as they are asked for.
#include "platform/desktop/FontAtlas.h"

#include <algorithm>

namespace desktop {

FontAtlas::FontAtlas(const FontFace& face, int width, int height, float emPixels, int padding)
    : face_(face), width_(width), height_(height), emPixels_(emPixels), padding_(padding),
      pixels_(static_cast<size_t>(width) * height, 0) {}

// The shelves restart at the top and every row is marked dirty, since the wiped pixels have to
// replace whatever was taken before.
void FontAtlas::Clear() {
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    dirtyFirst_ = 0;
    dirtyLast_ = height_;
    ++version_;
}

// Glyphs fill a shelf from left to right with one pixel between them. At width 256, a glyph 20
// wide with shelfX_ at 250 starts a new shelf, one pixel below the tallest glyph of the old one.
bool FontAtlas::Place(int w, int h, int& x, int& y) {
    if (w > width_ || h > height_) return false;
    if (shelfX_ + w > width_) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > height_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

// A later call may clear the cache, so the returned reference must not be kept across calls.
const AtlasGlyph& FontAtlas::Glyph(char32_t codePoint) {
    if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
    AtlasGlyph glyph;
    if (IsInvisible(codePoint)) return glyphs_[codePoint] = glyph;
    // A glyph the font lacks shows as its missing-glyph box, as any text renderer would.
    glyph.advance = face_.Advance(codePoint);
    GlyphBitmap bitmap = face_.RenderDistanceField(codePoint, emPixels_, padding_);
    if (bitmap.width == 0 || bitmap.height == 0) return glyphs_[codePoint] = glyph;
    int x = 0, y = 0;
    if (!Place(bitmap.width, bitmap.height, x, y)) {
        Clear();
        // A glyph too big even for an empty atlas is cached undrawn with its advance, so asking
        // again does not clear the atlas each time.
        if (!Place(bitmap.width, bitmap.height, x, y)) return glyphs_[codePoint] = glyph;
    }
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(&bitmap.distance[static_cast<size_t>(row) * bitmap.width], bitmap.width,
                    &pixels_[static_cast<size_t>(y + row) * width_ + x]);
    // Equal bounds mean nothing is dirty. Starting at y keeps the range tight: a glyph 20 high at
    // row 40 gives 40 to 60, not 0 to 60.
    if (dirtyFirst_ == dirtyLast_) dirtyFirst_ = dirtyLast_ = y;
    dirtyFirst_ = std::min(dirtyFirst_, y);
    dirtyLast_ = std::max(dirtyLast_, y + bitmap.height);
    ++version_;

    glyph.drawn = true;
    glyph.u0 = static_cast<float>(x) / width_;
    glyph.v0 = static_cast<float>(y) / height_;
    glyph.u1 = static_cast<float>(x + bitmap.width) / width_;
    glyph.v1 = static_cast<float>(y + bitmap.height) / height_;
    glyph.left = bitmap.offsetX / emPixels_;
    // Edges are in ems with up positive, hence the sign change: offsetY -30, height 40 and 40
    // pixels per em give top 0.75 and bottom -0.25.
    glyph.top = -bitmap.offsetY / emPixels_;
    glyph.right = (bitmap.offsetX + bitmap.width) / emPixels_;
    glyph.bottom = -(bitmap.offsetY + bitmap.height) / emPixels_;
    return glyphs_[codePoint] = glyph;
}

// The second row is exclusive, and equal values mean no change. Taking the range resets it, so
// each change is reported once.
std::pair<int, int> FontAtlas::TakeDirtyRows() {
    auto rows = std::make_pair(dirtyFirst_, dirtyLast_);
    dirtyFirst_ = dirtyLast_ = 0;
    return rows;
}

} // namespace desktop
