// Interface text: UTF-8 decoding, glyph placement as stored, and the font check over every
// player text in the code and the assets.
#include "platform/desktop/FontAtlas.h"
#include "platform/desktop/TextLayout.h"
#include "platform/desktop/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using desktop::DecodeUtf8;
using engine::Rect;
using engine::TextAnchor;

TEST(DesktopUtf8, DecodesWellFormedAndReplacesBrokenBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"A1 ", U"A1 "},
        {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", U"\u0633\u0644\u0627\u0645"},
        {"\xEF\xBB\xA3\xEF\xBA\x8E", U"\uFEE3\uFE8E"}, // presentation forms
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3", U"\uFFFD"},                     // cut short
        {"a\x80z", U"a\uFFFDz"},                 // stray continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // surrogate
    };
    for (const Case& c : cases) {
        std::vector<char32_t> got = DecodeUtf8(c.bytes);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.expected) << c.bytes;
    }
    for (char32_t cp : {U'a', U'\u0645', U'\uFB8A', U'\U0001F600'})
        EXPECT_EQ(DecodeUtf8(desktop::EncodeUtf8(cp)), std::vector<char32_t>{cp});
    EXPECT_EQ(desktop::DropLastCodePoint("ab\xD9\x85"), "ab");
    EXPECT_EQ(desktop::DropLastCodePoint(""), "");
}

class DesktopText : public ::testing::Test {
protected:
    void SetUp() override {
        face_ = desktop::FontFace::Load();
        if (!face_) GTEST_SKIP() << "DejaVu Sans is not installed";
        atlas_ = std::make_unique<desktop::FontAtlas>(*face_);
    }
    // The extent of the laid-out glyphs.
    Rect Extent(const desktop::TextBlock& b) {
        float l = 1e9f, r = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const auto& q : b.quads) {
            l = std::min(l, q.left), r = std::max(r, q.right);
            bottom = std::min(bottom, q.bottom), top = std::max(top, q.top);
        }
        return {l, bottom, r - l, top - bottom};
    }
    std::unique_ptr<desktop::FontFace> face_;
    std::unique_ptr<desktop::FontAtlas> atlas_;
};

TEST_F(DesktopText, AlignsInTheRectByItsAnchor) {
    const Rect box{100, 100, 400, 200};
    struct Case {
        TextAnchor anchor;
        int column, row; // 0 left/upper, 1 centre/middle, 2 right/lower
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 0},    {TextAnchor::UpperCenter, 1, 0},
        {TextAnchor::UpperRight, 2, 0},   {TextAnchor::MiddleLeft, 0, 1},
        {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},    {TextAnchor::LowerCenter, 1, 2},
        {TextAnchor::LowerRight, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        Rect e = Extent(desktop::LayoutText(*atlas_, "Kestrion", box, 32, c.anchor));
        float centreX = e.x + e.width / 2, centreY = e.y + e.height / 2;
        constexpr float slack = 6; // side bearings and the descender
        if (c.column == 0) {
            EXPECT_NEAR(e.x, box.x, slack);
        }
        if (c.column == 1) {
            EXPECT_NEAR(centreX, box.x + box.width / 2, slack);
        }
        if (c.column == 2) {
            EXPECT_NEAR(e.x + e.width, box.x + box.width, slack);
        }
        if (c.row == 0) {
            EXPECT_NEAR(e.y + e.height, box.y + box.height, 10);
        }
        if (c.row == 1) {
            EXPECT_NEAR(centreY, box.y + box.height / 2, 10);
        }
        if (c.row == 2) {
            EXPECT_NEAR(e.y, box.y, 10);
        }
    }
}

TEST_F(DesktopText, DrawsGlyphsLeftToRightAsStoredAndBreaksOnlyAtNewlines) {
    // Visual-order presentation forms: the first stored glyph is the leftmost one.
    std::string stored = "\xEF\xBB\xA3\xEF\xBA\x8E\xEF\xBA\xB3"; // U+FEE3 U+FE8E U+FEB3
    auto block =
        desktop::LayoutText(*atlas_, stored, {0, 0, 1000, 100}, 40, TextAnchor::MiddleLeft);
    ASSERT_EQ(block.quads.size(), 3u);
    EXPECT_LT(block.quads[0].left, block.quads[1].left);
    EXPECT_LT(block.quads[1].left, block.quads[2].left);

    auto size = [&](float px) {
        return Extent(desktop::LayoutText(*atlas_, "H", {0, 0, 500, 500}, px,
                                          TextAnchor::MiddleCenter))
            .height;
    };
    EXPECT_NEAR(size(60) / size(30), 2.f, 0.1f);

    auto lines =
        desktop::LayoutText(*atlas_, "ab\ncd", {0, 0, 500, 500}, 30, TextAnchor::UpperLeft);
    ASSERT_EQ(lines.quads.size(), 4u);
    EXPECT_LT(lines.quads[2].top, lines.quads[0].bottom + 5); // the second line sits lower
    EXPECT_NEAR(lines.quads[2].left, lines.quads[0].left, 3);

    // Joiners and direction marks take no room.
    auto marks =
        desktop::LayoutText(*atlas_, "a\u200c\u200fb", {0, 0, 500, 500}, 30, TextAnchor::UpperLeft);
    auto plain = desktop::LayoutText(*atlas_, "ab", {0, 0, 500, 500}, 30, TextAnchor::UpperLeft);
    ASSERT_EQ(marks.quads.size(), 2u);
    EXPECT_FLOAT_EQ(marks.quads[1].left, plain.quads[1].left);
}

TEST(DesktopFontCheck, ReportsCodePointsTheFontLacks) {
    if (!desktop::FontFace::Load()) GTEST_SKIP() << "DejaVu Sans is not installed";
    EXPECT_TRUE(desktop::MissingGlyphs("Kestrion \xEF\xBB\xA3\xEF\xBA\x8E 123\n").empty());
    // CJK is not in DejaVu Sans; each missing code point is named once.
    EXPECT_EQ(desktop::MissingGlyphs("a\xE4\xB8\x80\xE4\xB8\x80"), std::vector<char32_t>{0x4E00});
}

bool IsArabicScript(char32_t cp) {
    return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
           (cp >= 0xFE70 && cp <= 0xFEFF);
}

// The quoted strings of a source or data file, escapes resolved (\uXXXX as JSON and C++ write
// them, \xHH bytes).
std::vector<std::string> QuotedStrings(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"') continue;
        std::string s;
        size_t j = i + 1;
        for (; j < text.size() && text[j] != '"' && text[j] != '\n'; ++j) {
            if (text[j] != '\\' || j + 1 >= text.size()) {
                s += text[j];
                continue;
            }
            char e = text[++j];
            if ((e == 'u' || e == 'U') && j + 4 < text.size()) {
                int digits = e == 'u' ? 4 : 8;
                s += desktop::EncodeUtf8(
                    static_cast<char32_t>(std::stoul(text.substr(j + 1, digits), nullptr, 16)));
                j += digits;
            } else if (e == 'x' && j + 2 < text.size()) {
                s += static_cast<char>(std::stoul(text.substr(j + 1, 2), nullptr, 16));
                j += 2;
            } else if (e == 'n') {
                s += '\n';
            } else {
                s += e;
            }
        }
        out.push_back(s);
        i = j;
    }
    return out;
}

TEST(DesktopFontCheck, EveryPlayerTextOfTheGameHasItsGlyphs) {
    auto face = desktop::FontFace::Load();
    if (!face) GTEST_SKIP() << "DejaVu Sans is not installed";
    namespace fs = std::filesystem;
    fs::path root = fs::path(KESTRION_ASSETS).parent_path();
    int texts = 0;
    for (const char* dir : {"src", "assets"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".json"))
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
            for (const std::string& s : QuotedStrings(content)) {
                std::vector<char32_t> cps = DecodeUtf8(s);
                if (std::none_of(cps.begin(), cps.end(), IsArabicScript)) continue;
                ++texts;
                std::vector<char32_t> missing = desktop::MissingGlyphs(*face, s);
                std::ostringstream names;
                for (char32_t cp : missing)
                    names << " U+" << std::hex << std::uppercase << static_cast<uint32_t>(cp);
                EXPECT_TRUE(missing.empty()) << entry.path().lexically_relative(root) << ": \"" << s
                                             << "\" lacks" << names.str();
            }
        }
    }
    RecordProperty("playerTexts", texts);
}

} // namespace

// A label fitted to its button: a long word is drawn smaller, words are broken at a space
// when that leaves them larger, and a text that fits is drawn as it is.
TEST_F(DesktopText, AFittedTextShrinksOrBreaksAtASpaceToStayInItsRect) {
    struct Case {
        const char* text;
        Rect box;
        bool twoLines;
    } cases[] = {
        {"Kestrion", {0, 0, 60, 40}, false},
        {"right the car", {0, 0, 100, 60}, true},
        {"OK", {0, 0, 100, 60}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto block =
            desktop::LayoutText(*atlas_, c.text, c.box, 30, TextAnchor::MiddleCenter, true);
        Rect e = Extent(block);
        EXPECT_GE(e.x, c.box.x - 1);
        EXPECT_LE(e.x + e.width, c.box.x + c.box.width + 1);
        EXPECT_GE(e.y, c.box.y - 1);
        EXPECT_LE(e.y + e.height, c.box.y + c.box.height + 1);
        // On one line every glyph shares a band of height; on two, the first lies above the last.
        EXPECT_EQ(block.quads.front().bottom > block.quads.back().top, c.twoLines);
    }
    auto plain = desktop::LayoutText(*atlas_, "OK", {0, 0, 100, 60}, 30, TextAnchor::MiddleCenter);
    auto fitted =
        desktop::LayoutText(*atlas_, "OK", {0, 0, 100, 60}, 30, TextAnchor::MiddleCenter, true);
    ASSERT_EQ(fitted.quads.size(), plain.quads.size());
    EXPECT_FLOAT_EQ(fitted.quads[0].left, plain.quads[0].left);
    EXPECT_FLOAT_EQ(fitted.quads[0].top, plain.quads[0].top);
}

// Right-to-left text stored in visual order reads from its right end: broken in two, its
// right-hand word goes on the top line.
TEST_F(DesktopText, AFittedRightToLeftTextPutsItsFirstWordOnTop) {
    // "right the car" in Persian as stored: the word read first is the right-hand one, 3 glyphs.
    const std::string stored = "\uFEE5\uFEA9\uFEAE\uFB90 \uFED1\uFE8E\uFEBB";
    auto block =
        desktop::LayoutText(*atlas_, stored, {0, 0, 90, 60}, 30, TextAnchor::MiddleCenter, true);
    ASSERT_EQ(block.quads.size(), 7u);
    EXPECT_LT(block.quads[0].left, block.quads[1].left); // still drawn left to right
    EXPECT_GT(block.quads[2].bottom, block.quads[3].top) << "the first word is not on top";
}
