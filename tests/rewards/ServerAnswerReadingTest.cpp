// What the game accepts from the server: the time answer and the gift-code list. Anything
// malformed is refused or skipped, never read past its end.
#include "rewards/GiftCodeListText.h"
#include "rewards/ServerTimeAnswer.h"

#include <gtest/gtest.h>

namespace {

using kestrion::ReadGiftCodeList;
using kestrion::ReadServerTimeAnswer;

// Hands text straight to the readers, with no server or engine. A time answer gives either a value
// or a reason for the refusal, a time span gives seconds or nothing, and a code list gives its
// records beside a list of what was skipped. The tables pair each odd input with the reason it
// matters, which is printed when the row fails.
TEST(ServerTimeAnswer, ReadsOnlyADateOfThreeFieldsAndATimeOfDay) {
    struct Case {
        const char* text;
        bool accepted;
        // Year, month and day written as one number: 2026, 12 and 25 give 20261225. The row with
        // year 999999 would give 9999991225, above the 2147483647 that 32 bits hold. Refused rows
        // never compare this field.
        int dateNumber;
        const char* why;
    } cases[] = {
        {"2026-12-25/08:00:00", true, 20261225, "the server's own form"},
        {"2026-12-25/23:59:59/extra", true, 20261225, "parts after the time are ignored"},
        {"2026-12-25 08:00:00", false, 0, "no slash"},
        {"2026-12/08:00:00", false, 0, "a date of two fields"},
        {"2026-12-25-01/08:00:00", false, 0, "a date of four fields"},
        {"2026-12-25/8:00:00", false, 0, "hours of one digit"},
        {"2026-12-25/24:00:00", false, 0, "no such time of day"},
        {"2026-12-25/08:00", false, 0, "no seconds"},
        {"999999-12-25/08:00:00", false, 0, "a date integer past 32 bits"},
        {"2026-1x-25/08:00:00", false, 0, "a date field that is not a number"},
        {"<html>500</html>", false, 0, "an error page"},
        {"", false, 0, "nothing"},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so a reason left by an earlier one cannot satisfy the check
        // below.
        std::string why;
        auto answer = ReadServerTimeAnswer(c.text, why);
        EXPECT_EQ(answer.has_value(), c.accepted) << c.why << ": " << c.text;
        if (answer) {
            EXPECT_EQ(answer->dateNumber, c.dateNumber) << c.why;
        } else {
            EXPECT_FALSE(why.empty()) << c.why;
        }
    }
}

TEST(ServerTimeAnswer, TimeSpansTakePlainNumbers) {
    EXPECT_EQ(kestrion::ParseTimeSpanSeconds("08:00:00"), 8 * 3600);
    // The result is 86400 seconds. The time answer refuses 24:00:00 and one-digit hours, so the
    // two readers cannot share one rule.
    EXPECT_EQ(kestrion::ParseTimeSpanSeconds("24:0:0"), 24 * 3600); // a period, not a time of day
    EXPECT_EQ(kestrion::ParseTimeSpanSeconds("Standby"), std::nullopt);
    EXPECT_EQ(kestrion::ParseTimeSpanSeconds("1:2"), std::nullopt);
}

TEST(GiftCodeList, ReadsRecordsEndedBySemicolons) {
    auto list = ReadGiftCodeList("IsUse:0|Name:gift50|Value:50;");
    ASSERT_EQ(list.records.size(), 1u);
    // All three fields stay text, even the flag and the value that must be numbers.
    EXPECT_EQ(list.records[0].isUse, "0");
    EXPECT_EQ(list.records[0].name, "gift50");
    EXPECT_EQ(list.records[0].value, "50");
    EXPECT_TRUE(list.skipped.empty());

    EXPECT_TRUE(ReadGiftCodeList("IsUse:0|Name:gift50|Value:50").records.empty())
        << "the text after the last \";\" is not a record";
}

TEST(GiftCodeList, SkipsWhatItCannotReadAndKeepsTheOthersInPlace) {
    struct Case {
        const char* record;
        const char* why;
    } bad[] = {
        {"Name:a|Value:5", "no used flag"},
        {"IsUse:0|Value:5", "no code"},
        {"IsUse:0|Name:a|", "no value"},
        {"IsUse:0|Name:a|Value:abc", "a value that is not a number"},
        {"IsUse:0|Name:a|Value:0", "no coins"},
        {"IsUse:0|Name:a|Value:-5", "negative coins"},
        {"IsUse:0|Name:a|Value:2147483648", "more coins than 32 bits hold"},
        {"IsUse:x|Name:a|Value:5", "a flag that is not a number"},
        {"I", "a marker at the very end"},
    };
    for (const Case& c : bad) {
        // The bad record comes first and a good one after it, which shows that reading goes on
        // past the fault.
        std::string text = std::string(c.record) + ";IsUse:0|Name:good|Value:7;";
        auto list = ReadGiftCodeList(text);
        ASSERT_EQ(list.records.size(), 2u) << c.why;
        // The bad record keeps its place as an entry with an empty name, so the good one stays at
        // index 1 instead of moving to 0.
        EXPECT_TRUE(list.records[0].name.empty()) << c.why;
        EXPECT_EQ(list.records[1].name, "good") << c.why;
        EXPECT_EQ(list.skipped.size(), 1u) << c.why;
    }
}

TEST(GiftCodeList, ReadsAtMostThirtyRecords) {
    std::string text;
    // Codes c0 to c34 are written and c0 to c29 are kept.
    for (int i = 0; i < 35; ++i)
        text += "IsUse:0|Name:c" + std::to_string(i) + "|Value:1;";
    auto list = ReadGiftCodeList(text);
    ASSERT_EQ(list.records.size(), kestrion::kGiftCodeListRecords);
    EXPECT_EQ(list.records.back().name, "c29");
    // The five records past the limit are reported by one entry, not five.
    EXPECT_EQ(list.skipped.size(), 1u);
}

} // namespace
