// The shop page in a window, with the daily reward claimed on a built-in server and its
// countdown running.
#include "CaptureSupport.h"
#include "VirtualDisplay.h"

#include "flow/GameSceneFixture.h"
#include "menu/MenuManager.h"
#include "rewards/DailyReward.h"
#include "server/lib/EmbeddedServer.h"
#include "server/lib/ServerClock.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopCapture, TheShopPageShowsTheDailyRewardCountingDown) {
    KES_REQUIRE_DISPLAY();
    testing_support::TempDir serverDir;
    auto clock = std::make_shared<server::ServerClock>();
    clock->Fix("2026-12-25/08:00:00");
    auto options = server::EmbeddedServer::InGameOptions();
    options.clock = clock;
    server::EmbeddedServer server(serverDir.path() / "codes.db", options);

    testing_support::GameSceneEngine e;
    e->application().serverBaseUrl = server.baseUrl();
    desktop::DesktopBackend backend(*e, {.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    e->scenes().LoadSceneNow(1);
    backend.Step(1.0 / 60);
    e.Get<kestrion::MenuManager>().ToShopMenu();

    auto& reward = e.Get<kestrion::DailyReward>();
    ASSERT_TRUE(reward.timerButton->Press());
    for (int i = 0; i < 90; ++i) // the claim's check, then the pages slide to the shop
        backend.Step(1.0 / 60);
    ASSERT_TRUE(reward._timerIsReady);
    EXPECT_TRUE(reward.timerLabel->isActiveAndEnabled());
    EXPECT_EQ(reward.timerLabel->text, "23:59:58");

    auto picture =
        desktop_test::CaptureToFile(*e, backend, desktop_test::CaptureDir() / "shop-page.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(desktop_test::BrightnessVariance(*picture), 0.002) << "a blank picture";
}

} // namespace
