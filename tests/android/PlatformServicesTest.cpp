// The desktop forms of the phone's services: which links may leave the game, the share outbox.
#include "platform/android/Intents.h"
#include "platform/android/UrlOpener.h"
#include "platform/android/Vibrator.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>

using testing_support::TestEngine;

namespace {

TEST(UrlOpener, OnlyWebMailAndTelegramLinksLeaveTheGame) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The upper-case HTTPS link must pass, so the scheme is matched without regard to case, while
    // text with no scheme at all is refused.
    for (Case c : {Case{"https://t.me/kestrion", true}, Case{"http://example.org", true},
                   Case{"mailto:team@kestrion.example?subject=&body=", true},
                   Case{"tg://resolve?domain=x", true}, Case{"HTTPS://EXAMPLE.ORG", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"; rm -rf ~", false}, Case{"no-scheme", false}}) {
        // A new engine for each link starts with an empty opened list, so the count below is 0 or
        // 1 for this link alone.
        TestEngine e;
        auto& opener = e->Service<android::UrlOpener>();
        EXPECT_EQ(opener.Open(c.url), c.allowed) << c.url;
        EXPECT_EQ(opener.opened().size(), c.allowed ? 1u : 0u) << c.url;
    }
}

TEST(UrlOpener, BecomesTheApplicationsLinkOpener) {
    TestEngine e;
    auto& opener = e->Service<android::UrlOpener>();
    // The test calls nothing on the opener itself, so the one recorded link must have come through
    // the application.
    e->application().OpenURL("https://kestrion.example");
    ASSERT_EQ(opener.opened().size(), 1u);
}

TEST(Intents, ShareIsRecordedInTheOutboxOneLineEach) {
    TestEngine e;
    auto& intents = e->Service<android::Intents>();
    // The text holds a line break and quotes, which would split or end a record if written as they
    // are. They must come back escaped, so that each share stays on one line.
    intents.Share({"", "Kestrion", "line one\nline \"two\"", "image/png", "/tmp/shot.png"});
    intents.Share({"", "Kestrion", "again", "text/plain", {}});
    // The engine is still alive here, so both records must have reached the file by the time Share
    // returned.
    std::ifstream in(intents.outboxPath());
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_NE(first.find("\"text\":\"line one\\nline \\\"two\\\"\""), std::string::npos) << first;
    EXPECT_NE(second.find("\"text\":\"again\""), std::string::npos) << second;
}

TEST(Vibrator, CountsRequestsAndPassesThemToTheRumble) {
    TestEngine e;
    auto& v = e->Service<android::Vibrator>();
    int64_t rumbled = 0;
    v.rumble = [&](int64_t ms) { rumbled += ms; };
    v.Vibrate(100);
    v.Vibrate(0); // nothing to do
    // The sum below would be 100 even if the zero request had been passed on, so the count is what
    // shows it was dropped.
    EXPECT_EQ(v.count(), 1);
    EXPECT_EQ(rumbled, 100);
}

} // namespace
