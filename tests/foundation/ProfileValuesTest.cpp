// The profile store's composed keys and its bool and colour encodings.
#include "foundation/ProfileValues.h"
#include "foundation/Base64.h"
#include "foundation/ProfileKeys.h"
#include "platform/prefs/PrefStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kestrion;
using engine::Color;
using testing_support::TestEngine;

namespace {

// Matches a whole log line, so an expected message must be spelled exactly as it was written.
bool Logged(TestEngine& e, const std::string& line) {
    const auto& lines = e->log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Matches the key anywhere in a line, which suits checks for silence: a message about the key in
// any wording would be found.
bool Mentioned(TestEngine& e, const std::string& key) {
    const auto& lines = e->log().lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(key) != std::string::npos; });
}

TEST(ProfileKeys, NumbersFollowThePrefixWithoutSeparatorSoPairsCanCollide) {
    EXPECT_EQ(keys::Locklevel(18), "Locklevel18");
    EXPECT_EQ(keys::IsLevelRiward(2, 7), "IsLevelRiward27");
    EXPECT_EQ(keys::Rims(1, 12), "Rims112");
    // Both pairs give "Rims112": 1 followed by 12 reads the same as 11 followed by 2.
    EXPECT_EQ(keys::Rims(11, 2), keys::Rims(1, 12));

    TestEngine e;
    // The collision reaches the store, so a value written for one pair is read back for the other.
    e->prefs().SetInt(keys::Rims(1, 12), 3);
    EXPECT_EQ(e->prefs().GetInt(keys::Rims(11, 2)), 3);
}

TEST(ProfileBool, OnlyTheIntegerOneReadsTrue) {
    TestEngine e;
    SetBool(*e, "ToMapOnLoad", true);
    EXPECT_EQ(e->prefs().GetInt("ToMapOnLoad"), 1);
    EXPECT_TRUE(GetBool(*e, "ToMapOnLoad"));
    SetBool(*e, "ToMapOnLoad", false);
    EXPECT_EQ(e->prefs().GetInt("ToMapOnLoad"), 0);
    EXPECT_FALSE(GetBool(*e, "Absent"));
    // Nonzero is not enough: 2 reads false, unlike the usual C++ conversion to bool.
    e->prefs().SetInt("Two", 2);
    EXPECT_FALSE(GetBool(*e, "Two"));
}

TEST(ProfileColor, RedIsStoredAsTheTaggedLittleEndianSingles) {
    // One tag byte of 0, then red, green, blue and alpha as four bytes each, 17 in all. 1.0f is
    // 0x3F800000, so its low byte comes first: 00 00 80 3F.
    std::vector<uint8_t> bytes{0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F};
    EXPECT_EQ(EncodeColor({1, 0, 0, 1}), EncodeBase64(bytes));
    // The literal pins the stored text itself; the comparison above would still hold if
    // EncodeBase64 changed, since both sides could change with it.
    EXPECT_EQ(EncodeColor({1, 0, 0, 1}), "AAAAgD8AAAAAAAAAAAAAgD8=");

    TestEngine e;
    SetColor(*e, "BodyLastColor3", {1, 0, 0, 1});
    EXPECT_EQ(e->prefs().GetString("BodyLastColor3"), "AAAAgD8AAAAAAAAAAAAAgD8=");
    EXPECT_EQ(GetColor(*e, "BodyLastColor3"), Color(1, 0, 0, 1));
    Color odd{0.1f, 0.25f, 0.333f, 0.9f};
    SetColor(*e, "RimLastColor0", odd);
    EXPECT_EQ(GetColor(*e, "RimLastColor0"), odd);
}

TEST(ProfileColor, UnreadableTextsReadAsClearAndAreLogged) {
    struct Case {
        const char* name;
        std::string stored;
        const char* logLine; // nullptr: nothing logged
    };
    auto text = [](std::vector<uint8_t> bytes) { return EncodeBase64(bytes); };
    // A full colour takes 1 + 4 * 4 = 17 bytes and three floats take 1 + 3 * 4 = 13, so 15 fits
    // neither. WrongTag has the full 17 bytes, leaving its first byte, 2, as the only fault.
    const Case cases[] = {
        // 13 bytes with tag 0 hold three floats only.
        {"ThreeFloats", text(std::vector<uint8_t>(13, 0)), nullptr},
        {"WrongLength", text(std::vector<uint8_t>(15, 0)),
         "Corrupt preference file for WrongLength"},
        {"Empty", "", "Corrupt preference file for Empty"},
        {"NotBase64", "this is not base64!", "Corrupt preference file for NotBase64"},
        {"WrongTag", text({2, 0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F}),
         "WrongTag is not a Float array"},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps one case's log lines from counting for the next.
        TestEngine e;
        e->prefs().SetString(c.name, c.stored);
        EXPECT_EQ(GetColor(*e, c.name), Color::Clear()) << c.name;
        if (c.logLine)
            EXPECT_TRUE(Logged(e, c.logLine)) << c.name;
        else
            EXPECT_FALSE(Mentioned(e, c.name)) << c.name;
    }
    // A key that was never written also reads as clear, but without a log line, so a missing
    // colour is not reported as corrupt.
    TestEngine e;
    EXPECT_EQ(GetColor(*e, "NeverWritten"), Color::Clear());
    EXPECT_FALSE(Mentioned(e, "NeverWritten"));
}

TEST(Base64, DecodingIsStrictAboutGroupsAndPadding) {
    EXPECT_EQ(DecodeBase64("TWFu"), (std::vector<uint8_t>{'M', 'a', 'n'}));
    EXPECT_EQ(DecodeBase64("TWE="), (std::vector<uint8_t>{'M', 'a'}));
    EXPECT_EQ(DecodeBase64("TQ=="), (std::vector<uint8_t>{'M'}));
    // Spaces and line breaks are skipped and do not count towards a group of four.
    EXPECT_EQ(DecodeBase64("TW Fu\n"), (std::vector<uint8_t>{'M', 'a', 'n'}));
    // In order: an incomplete group, a single character carrying only 6 bits and so no whole byte,
    // data after the padding, a character after a pad within its group, and one outside the
    // alphabet.
    for (const char* bad : {"TWF", "T===", "TQ==TWFu", "TW=u", "TWF*"})
        EXPECT_FALSE(DecodeBase64(bad).has_value()) << bad;
}

} // namespace
