// Which names and values may become gift codes: anything else could break the list the game
// parses or the 32-bit integer it reads the value into.
#include "server/lib/GiftCodeRules.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(GiftCodeRules, NamesAreShortLowerCaseLettersAndDigits) {
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"gift50", true},
        {"a", true},
        {std::string(32, 'z'), true},
        {"", false},
        {std::string(33, 'z'), false},
        {"Gift50", false},  // the game lowers what the player types, so it never matches
        {"gift|50", false}, // the list's field separator
        {"gift;50", false}, // the list's record separator
        {"gift 50", false},
        {"g\xc3\xa9"
         "ft",
         false}, // no bytes beyond ASCII
        {std::string("gi\0ft", 5), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(server::IsValidGiftCodeName(c.name), c.valid) << c.name;
}

TEST(GiftCodeRules, ValuesArePositive32BitIntegersInOneSpelling) {
    struct Case {
        std::string text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"50", 50},
        {"1", 1},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"0", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"050", std::nullopt},
        {"5x", std::nullopt},
        {" 5", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(server::ParseGiftCodeValue(c.text), c.value) << c.text;
}

} // namespace
