// Decoding the used-code form: escapes are undone, and ambiguous or broken forms are refused.
#include "server/lib/FormBody.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::map<std::string, std::string, std::less<>>;

TEST(GiftFormBody, DecodesFieldsAndEscapes) {
    struct Case {
        std::string body;
        Fields fields;
    };
    const Case cases[] = {
        {"IsUsePost=1&namePost=gift50&valuePost=50",
         {{"IsUsePost", "1"}, {"namePost", "gift50"}, {"valuePost", "50"}}},
        {"a=%26%3D%25&b=x+y", {{"a", "&=%"}, {"b", "x y"}}},
        {"a=%c3%A9", {{"a", "\xc3\xa9"}}},
        {"a=&b", {{"a", ""}, {"b", ""}}},
        {"&&a=1&", {{"a", "1"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        auto fields = server::ParseFormBody(c.body);
        ASSERT_TRUE(fields) << c.body;
        EXPECT_EQ(*fields, c.fields) << c.body;
    }
}

TEST(GiftFormBody, RefusesRepeatedFieldsAndBrokenEscapes) {
    for (const char* body : {"namePost=a&namePost=b", "a=%", "a=%4", "a=%zz", "%g1=1", "a=1&a=1"})
        EXPECT_FALSE(server::ParseFormBody(body)) << body;
}

} // namespace
