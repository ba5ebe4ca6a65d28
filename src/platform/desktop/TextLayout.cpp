// Line breaking at '\n' (and, for a text fitted to its rect, at one space), fitting,
// alignment and glyph placement.
#include "platform/desktop/TextLayout.h"

#include "platform/desktop/Utf8.h"

#include <algorithm>

namespace desktop {

using engine::TextAnchor;

namespace {

using Line = std::vector<char32_t>;

// The horizontal third of the anchor: 0 left, 1 centre, 2 right. The right-hand anchors take the
// default branch.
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

// Relies on the enumerators being numbered row by row, three to a row: value 4 gives row 1.
int Row(TextAnchor a) { // 0 upper, 1 middle, 2 lower
    return static_cast<int>(a) / 3;
}

bool RightToLeft(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) ||
           (cp >= 0xFE70 && cp <= 0xFEFF);
}

// Widths and heights at an em size of 1.
struct Measure {
    FontAtlas& atlas;
    float Width(const Line& line) const {
        float width = 0;
        for (char32_t cp : line)
            width += atlas.Glyph(cp).advance;
        return width;
    }
    // Counts one line height plus a full line advance for each further line. With ascent 0.8,
    // descent -0.2 and gap 0.1, two lines are 1.1 + 1.0 = 2.1 em high. `lines` must be at least 1,
    // because the unsigned subtraction would wrap.
    float Height(size_t lines) const {
        const FontFace& f = atlas.face();
        return (lines - 1) * (f.ascent() - f.descent() + f.lineGap()) + (f.ascent() - f.descent());
    }
    // The largest size up to `fontSize` at which `lines` fit in `rect`.
    float FittingSize(const std::vector<Line>& lines, const engine::Rect& rect,
                      float fontSize) const {
        float widest = 0;
        for (const Line& l : lines)
            widest = std::max(widest, Width(l));
        float size = fontSize;
        // Widths are in ems, so dividing the rect's width by them gives a size directly. A text
        // without any advance is limited by height alone.
        if (widest > 0) size = std::min(size, rect.width / widest);
        return std::min(size, rect.height / Height(lines.size()));
    }
};

// One line broken at the space that leaves its longer half shortest. Text stored in visual
// order reads from the right when it is right-to-left, so its right half goes on top.
std::vector<Line> BrokenInTwo(const Line& line, const Measure& measure) {
    size_t best = line.size();
    float bestLonger = 1e30f;
    // With ten glyphs one unit wide each, "aa bb cccc" scores 7 at its first space and 5 at its
    // second, so it becomes "aa bb" over "cccc". On a tie the earlier space wins, and the chosen
    // space itself is dropped.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != U' ') continue;
        float longer = std::max(measure.Width(Line(line.begin(), line.begin() + i)),
                                measure.Width(Line(line.begin() + i + 1, line.end())));
        if (longer < bestLonger) bestLonger = longer, best = i;
    }
    // No space was found, so the line comes back whole; the caller tells this by the count of one.
    if (best == line.size()) return {line};
    Line left(line.begin(), line.begin() + best), right(line.begin() + best + 1, line.end());
    if (std::any_of(line.begin(), line.end(), RightToLeft)) return {right, left};
    return {left, right};
}

} // namespace

TextBlock LayoutText(FontAtlas& atlas, std::string_view utf8, const engine::Rect& rect,
                     float fontSize, TextAnchor alignment, bool fit) {
    const FontFace& face = atlas.face();
    std::vector<Line> lines(1);
    for (char32_t cp : DecodeUtf8(utf8)) {
        // A carriage return is skipped, so "\r\n" breaks once. A trailing '\n' leaves an empty
        // last line, which still counts towards the height.
        if (cp == U'\n')
            lines.emplace_back();
        else if (cp != U'\r')
            lines.back().push_back(cp);
    }

    if (fit) {
        const Measure measure{atlas};
        float size = measure.FittingSize(lines, rect, fontSize);
        // Only a single line that had to shrink is tried in two halves. Ten ems in a 100 by 40
        // rect at size 20 shrink to 10; halves of five ems, 2.1 em high together, allow about 19,
        // so the broken form is kept.
        if (size < fontSize && lines.size() == 1) {
            std::vector<Line> wrapped = BrokenInTwo(lines[0], measure);
            if (float wrappedSize = measure.FittingSize(wrapped, rect, fontSize);
                wrapped.size() > 1 && wrappedSize > size)
                lines = std::move(wrapped), size = wrappedSize;
        }
        // A rect with negative width or height would give a negative size, which would mirror the
        // glyphs.
        fontSize = std::max(size, 0.f);
    }

    float ascent = face.ascent() * fontSize, descent = face.descent() * fontSize;
    float lineHeight = (face.ascent() - face.descent() + face.lineGap()) * fontSize;
    float blockHeight = (lines.size() - 1) * lineHeight + (ascent - descent);
    // The y axis points up, so `top` is the block's upper edge and lines go down from it. For the
    // lower row the block ends exactly on rect.y.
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
            // Glyphs with nothing to draw make no quad but still move the pen. The atlas v values
            // are swapped here: the quad's bottom takes g.v1 and its top g.v0.
            if (g.drawn)
                block.quads.push_back({pen + g.left * fontSize, baseline + g.bottom * fontSize,
                                       pen + g.right * fontSize, baseline + g.top * fontSize, g.u0,
                                       g.v1, g.u1, g.v0});
            pen += g.advance * fontSize;
        }
        // Overwritten on each line, so the last one remains. An empty text still has one empty
        // line, which puts the caret where the alignment would start it.
        block.endX = pen;
        block.baselineY = baseline;
        baseline -= lineHeight;
    }
    return block;
}

} // namespace desktop
