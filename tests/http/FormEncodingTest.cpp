// The body of a form POST: fields in the given order, anything special escaped.
#include "platform/http/FormEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(FormEncoding, KeepsOrderAndEscapesEverythingSpecial) {
    struct Case {
        http::FormFields fields;
        std::string body;
    };
    const Case cases[] = {
        {{{"IsUsePost", "1"}, {"namePost", "gift50"}, {"valuePost", "50"}},
         "IsUsePost=1&namePost=gift50&valuePost=50"},
        {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
        {{{"v", "a&b=c d+e%f"}}, "v=a%26b%3Dc%20d%2Be%25f"},
        {{{"v", "-._~"}}, "v=-._~"},
        {{{"v", "\xd9\x87\n"}}, "v=%D9%87%0A"},
        {{{"empty", ""}}, "empty="},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(http::EncodeForm(c.fields), c.body);
}

} // namespace
