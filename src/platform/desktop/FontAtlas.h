// Glyphs of the interface font packed into one distance-field texture on demand (shelf
// packing). GL-free: the renderer uploads the rows that changed.
#pragma once

#include "platform/desktop/FontFace.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace desktop {

struct AtlasGlyph {
    bool drawn = false; // false for empty glyphs (space) and invisible code points
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;           // atlas texture coordinates, v down the rows
    float left = 0, top = 0, right = 0, bottom = 0; // em units from the pen, y up
    float advance = 0;                              // em units
};

class FontAtlas {
public:
    explicit FontAtlas(const FontFace& face, int width = 2048, int height = 1024,
                       float emPixels = 36.f, int padding = 5);

    const FontFace& face() const { return face_; }
    const AtlasGlyph& Glyph(char32_t codePoint);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; } // rows top to bottom, R8
    uint64_t version() const { return version_; }
    // Rows touched since the last TakeDirtyRows, [first, last); empty when nothing changed.
    std::pair<int, int> TakeDirtyRows();
    // How many pixels of distance the field spans, in em units (the shader's smoothing scale).
    float distanceRangeEm() const { return padding_ / emPixels_; }

private:
    bool Place(int w, int h, int& x, int& y);
    void Clear();

    const FontFace& face_;
    int width_, height_;
    float emPixels_;
    int padding_;
    std::vector<uint8_t> pixels_;
    std::unordered_map<char32_t, AtlasGlyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyFirst_ = 0, dirtyLast_ = 0;
    uint64_t version_ = 1;
};

} // namespace desktop
