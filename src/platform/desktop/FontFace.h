// The interface font (DejaVu Sans) read with stb_truetype: which code points it has, their
// advances, and glyph outlines rasterised as signed-distance fields for the atlas.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace desktop {

struct GlyphBitmap {
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;        // top-left corner from the pen position, pixels, y down
    std::vector<unsigned char> distance; // rows top to bottom, 128 on the outline
};

class FontFace {
public:
    static std::filesystem::path DefaultPath();
    // Null when the file is missing or not a font.
    static std::unique_ptr<FontFace> Load(const std::filesystem::path& path = DefaultPath());
    ~FontFace();

    bool HasGlyph(char32_t codePoint) const;
    // Metrics in em units (1 = the font size).
    float ascent() const { return ascent_; }
    float descent() const { return descent_; } // negative: below the baseline
    float lineGap() const { return lineGap_; }
    float Advance(char32_t codePoint) const;
    // A distance field of the glyph at `emPixels`, `padding` pixels of falloff around it.
    GlyphBitmap RenderDistanceField(char32_t codePoint, float emPixels, int padding) const;

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

// Code points that take no glyph: line breaks, controls and the invisible joiners and
// direction marks.
bool IsInvisible(char32_t codePoint);

// The visible code points of `utf8` that the interface font lacks, each once, in order.
std::vector<char32_t> MissingGlyphs(std::string_view utf8);
std::vector<char32_t> MissingGlyphs(const FontFace& face, std::string_view utf8);

} // namespace desktop
