// stb_truetype behind the font face; compiled here with static linkage so no other library's
// copy can clash with it.
#include "platform/desktop/FontFace.h"

#include "platform/desktop/Utf8.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace desktop {

// Finds a font file, reads it through stb_truetype and answers questions about its glyphs. Load
// pulls the whole file into memory and lets stb parse it in place; the constructor then converts
// the vertical metrics, and later queries go through the same parsed info. That info points into
// the file's bytes, so both live together in this struct and the bytes must not change after
// parsing. Results in font units are divided by unitsPerEm, which makes them fractions of the font
// size. MissingGlyphs builds on these queries to list what a text needs and the font lacks.
struct FontFace::Impl {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float unitsPerEm = 1;
};

std::filesystem::path FontFace::DefaultPath() {
    // Where fontconfig has DejaVu Sans (it covers the Persian texts); another family it might
    // offer instead could lack their glyphs, so then the place Debian installs it.
    std::filesystem::path path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // This configuration belongs to the function, so each path after this check ends by destroying
    // it.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    // Both substitutions have to run before FcFontMatch, which expects a pattern with its defaults
    // filled in.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8 *family = nullptr, *file = nullptr;
    // FcFontMatch returns the nearest font it has, even of another family, hence the comparison of
    // names. The strings belong to the match, so the path is copied before the match is destroyed.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(family)) == "DejaVu Sans")
        path = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

std::unique_ptr<FontFace> FontFace::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (impl->bytes.empty()) return nullptr;
    // Index 0 is the first font of a collection, or the only one of a plain file; data that is no
    // font gives -1.
    int offset = stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->bytes.data(), offset)) return nullptr;
    // The scale for one pixel per em is 1 / unitsPerEm, so its inverse recovers the font's own
    // unit count, for example 2048.
    impl->unitsPerEm = 1.f / stbtt_ScaleForMappingEmToPixels(&impl->info, 1.f);
    auto face = std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
    return face;
}

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    // With 2048 units per em, an ascent of 1024 units becomes 0.5.
    ascent_ = ascent / impl_->unitsPerEm;
    descent_ = descent / impl_->unitsPerEm;
    lineGap_ = gap / impl_->unitsPerEm;
}

FontFace::~FontFace() = default;

bool FontFace::HasGlyph(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codePoint)) != 0;
}

float FontFace::Advance(char32_t codePoint) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(codePoint), &advance, &bearing);
    return advance / impl_->unitsPerEm;
}

GlyphBitmap FontFace::RenderDistanceField(char32_t codePoint, float emPixels, int padding) const {
    GlyphBitmap out;
    int glyph = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codePoint));
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, emPixels);
    constexpr unsigned char kOnEdge = 128;
    // The field falls from 128 on the outline to 0 at `padding` pixels outside it: padding 5 gives
    // 25.6 per pixel. The lower bound of 1 avoids a division by zero.
    float perPixel = static_cast<float>(kOnEdge) / static_cast<float>(std::max(1, padding));
    unsigned char* sdf = stbtt_GetGlyphSDF(&impl_->info, scale, glyph, padding, kOnEdge, perPixel,
                                           &out.width, &out.height, &out.offsetX, &out.offsetY);
    if (!sdf) return {}; // an empty glyph such as the space
    // Copied so that stb's own buffer can be released at once and the result owns its memory.
    out.distance.assign(sdf, sdf + static_cast<size_t>(out.width) * out.height);
    stbtt_FreeSDF(sdf, nullptr);
    return out;
}

bool IsInvisible(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

std::vector<char32_t> MissingGlyphs(const FontFace& face, std::string_view utf8) {
    std::vector<char32_t> missing;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (IsInvisible(cp) || face.HasGlyph(cp)) continue;
        // A linear search keeps the order of first appearance: if a and b are both missing, "baab"
        // gives b, a.
        if (std::find(missing.begin(), missing.end(), cp) == missing.end()) missing.push_back(cp);
    }
    return missing;
}

std::vector<char32_t> MissingGlyphs(std::string_view utf8) {
    // The font is loaded anew on each call; callers that already hold a face can use the other
    // overload.
    auto face = FontFace::Load();
    if (!face) {
        // Without the font every visible character is missing.
        std::vector<char32_t> all;
        for (char32_t cp : DecodeUtf8(utf8))
            if (!IsInvisible(cp) && std::find(all.begin(), all.end(), cp) == all.end())
                all.push_back(cp);
        return all;
    }
    return MissingGlyphs(*face, utf8);
}

} // namespace desktop
