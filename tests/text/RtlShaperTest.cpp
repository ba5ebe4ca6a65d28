// Shaping run-time Persian into the stored form of the game's texts.
#include "platform/text/RtlShaper.h"

#include <gtest/gtest.h>

namespace {

TEST(RtlShaper, PersianBecomesPresentationFormsInVisualOrder) {
    // "کد" (kaf, dal): shaped to initial kaf + final dal, then reversed for left-to-right drawing.
    std::string shaped = text::ShapeForDisplay("\u06A9\u062F");
    EXPECT_EQ(shaped, "\uFEAA\uFB90");
}

TEST(RtlShaper, LatinAndDigitsAreLeftAlone) {
    EXPECT_EQ(text::ShapeForDisplay("Kestrion 2026"), "Kestrion 2026");
    EXPECT_EQ(text::ShapeForDisplay(""), "");
}

TEST(RtlShaper, EachLineIsItsOwnParagraph) {
    std::string shaped = text::ShapeForDisplay("\u06A9\u062F\nabc");
    EXPECT_EQ(shaped, "\uFEAA\uFB90\nabc");
}

} // namespace
