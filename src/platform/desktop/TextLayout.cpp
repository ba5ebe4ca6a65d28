// Line breaking at '\n' only, alignment, and glyph placement.
#include "platform/desktop/TextLayout.h"

#include "platform/desktop/Utf8.h"

namespace desktop {

using engine::TextAnchor;

namespace {

int Column(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        return 0;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return 1;
    default:
        return 2;
    }
}

int Row(TextAnchor a) { // 0 upper, 1 middle, 2 lower
    return static_cast<int>(a) / 3;
}

} // namespace

TextBlock LayoutText(FontAtlas& atlas, std::string_view utf8, const engine::Rect& rect,
                     float fontSize, TextAnchor alignment) {
    const FontFace& face = atlas.face();
    std::vector<std::vector<char32_t>> lines(1);
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == U'\n')
            lines.emplace_back();
        else if (cp != U'\r')
            lines.back().push_back(cp);
    }

    float ascent = face.ascent() * fontSize, descent = face.descent() * fontSize;
    float lineHeight = (face.ascent() - face.descent() + face.lineGap()) * fontSize;
    float blockHeight = (lines.size() - 1) * lineHeight + (ascent - descent);
    float top = Row(alignment) == 0   ? rect.y + rect.height
                : Row(alignment) == 1 ? rect.y + rect.height * 0.5f + blockHeight * 0.5f
                                      : rect.y + blockHeight;

    TextBlock block;
    float baseline = top - ascent;
    for (const auto& line : lines) {
        float width = 0;
        for (char32_t cp : line)
            width += atlas.Glyph(cp).advance * fontSize;
        int column = Column(alignment);
        float pen = column == 0   ? rect.x
                    : column == 1 ? rect.x + (rect.width - width) * 0.5f
                                  : rect.x + rect.width - width;
        for (char32_t cp : line) {
            const AtlasGlyph& g = atlas.Glyph(cp);
            if (g.drawn)
                block.quads.push_back({pen + g.left * fontSize, baseline + g.bottom * fontSize,
                                       pen + g.right * fontSize, baseline + g.top * fontSize, g.u0,
                                       g.v1, g.u1, g.v0});
            pen += g.advance * fontSize;
        }
        block.endX = pen;
        block.baselineY = baseline;
        baseline -= lineHeight;
    }
    return block;
}

} // namespace desktop
