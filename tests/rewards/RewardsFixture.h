// A headless engine beside a real built-in server whose clock the test sets, and the reward
// components built on plain objects, the way the shop page's builder wires them.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/DailyReward.h"
#include "rewards/FreeCoinManager.h"
#include "rewards/GiftCodeManager.h"
#include "rewards/TimeManager.h"
#include "server/lib/EmbeddedServer.h"
#include "server/lib/GiftCodeCommands.h"
#include "server/lib/ServerClock.h"
#include "server/lib/SqliteGiftCodeStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace rewards_test {

// Nothing listens here: requests fail at once as transport errors.
inline constexpr char kOffline[] = "http://127.0.0.1:9";

// Gives each test a real server on a temporary database and a headless engine, joined only by
// HTTP. The Make helpers build a component with its labels and addresses, RunUntil drives frames
// until an answer has come through, and AddCode and CodeState go to the database file behind the
// server's back. Members are destroyed in reverse order, so the store and the server go before the
// directory that holds their file.
class RewardsFixture : public ::testing::Test {
protected:
    RewardsFixture() {
        auto options = server::EmbeddedServer::InGameOptions();
        // The server shares this clock object, so a test that changes it changes the time the
        // server reports.
        options.clock = clock;
        // Tests send many requests close together from one address, so no limit per second is set.
        options.rateLimitPerSecond = 0;
        server = std::make_unique<server::EmbeddedServer>(serverDir.path() / "codes.db", options);
    }

    engine::Engine& game() { return *engine; }
    prefs::PrefStore& prefs() { return engine->prefs(); }
    std::string base() const { return server->baseUrl(); }

    // Frames until `done` holds; the server answers in real time, so frames are spaced a
    // little. A request has its own 10 s timeout, so the bound is never what ends a test.
    bool RunUntil(const std::function<bool()>& done, double realSeconds = 15) {
        // A steady clock keeps the bound right even if the system time is changed during the run.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        // The condition is tested before the time, so one that already holds returns true without
        // running a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            engine.Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    bool Logged(const std::string& line) const {
        // log() cannot be called on a const engine. The engine member itself is not const, so the
        // cast is lawful, and the lines are only read.
        const auto& lines = const_cast<testing_support::TestEngine&>(engine)->log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool LoggedStartingWith(const std::string& start) const {
        const auto& lines = const_cast<testing_support::TestEngine&>(engine)->log().lines();
        // Searching back from position 0 can match only at the start, so a line with the text
        // further in does not count.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
    bool RunUntilLogged(const std::string& line) {
        return RunUntil([&] { return Logged(line); });
    }

    engine::Text& MakeText(const std::string& name) {
        return engine.scene().CreateObject(name).AddComponent<engine::Text>();
    }

    // Like the builders below, this runs no frame. The caller does so once it has changed what it
    // needs.
    kestrion::TimeManager& MakeTimeManager(const std::string& url) {
        auto& clockObject = engine.scene().CreateObject("TimeManager");
        auto& manager = clockObject.AddComponent<kestrion::TimeManager>();
        // The path brings its own slash, so the address given must not end in one.
        manager._url = url + "/kestriondata/Gift/InternetTime.php";
        manager.EventText = MakeText("EventText");
        return manager;
    }

    kestrion::DailyReward& MakeDailyReward(int hours, int rewardCoins = 100) {
        auto& panel = engine.scene().CreateObject("DailyReward");
        auto& reward = panel.AddComponent<kestrion::DailyReward>();
        reward.hours = hours;
        reward.RewardToEarn = rewardCoins;
        auto& button = engine.scene().CreateObject("timerButton").AddComponent<engine::Button>();
        // The handler is named by a string, so renaming the method means changing it here as well.
        button.onClick.Bind(reward, "rewardClicked");
        reward.timerButton = button;
        reward.EventLabel = MakeText("EventLabel");
        reward.timerLabel = MakeText("timerLabel");
        reward._progress = engine.scene().CreateObject("Fill").AddComponent<engine::Image>();
        reward.wallet.coinText = MakeText("Coins");
        return reward;
    }

    kestrion::GiftCodeManager& MakeGiftCodes(const std::string& url) {
        auto& gifts =
            engine.scene().CreateObject("GiftCode").AddComponent<kestrion::GiftCodeManager>();
        gifts.GetDataURL = url + "/kestriondata/Gift/GiftCodes.php";
        gifts.SetDataURL = url + "/kestriondata/Gift/UseGiftCode.php";
        gifts.Input = engine.scene().CreateObject("Input").AddComponent<engine::InputField>();
        gifts.RiwardCoinValue = MakeText("RiwardCoinValue");
        gifts.RiwardPopUpPanel = engine.scene().CreateObject("RiwardPopUpPanel");
        // The gift-code tests wait for this panel to become active, so one left visible would end
        // the wait at once.
        gifts.RiwardPopUpPanel->SetActive(false);
        gifts.wallet.coinText = MakeText("Coins");
        gifts.wallet.noticeText = MakeText("state");
        return gifts;
    }

    void AddCode(const std::string& name, int value) {
        // The code is written straight to the file the running server uses, so no request is
        // needed to add one.
        auto outcome =
            server::AddGiftCode(serverDir.path() / "codes.db", name, std::to_string(value));
        ASSERT_TRUE(outcome.ok) << outcome.message;
    }
    // The server's database through a connection of the test's own.
    server::SqliteGiftCodeStore& Store() {
        // Opened at first use and then kept, so tests that never look at the database open no
        // second connection.
        if (!store_)
            store_ = std::make_unique<server::SqliteGiftCodeStore>(serverDir.path() / "codes.db");
        return *store_;
    }
    std::string CodeState(const std::string& name) {
        for (const server::GiftCode& code : Store().List(std::nullopt))
            if (code.name == name) return code.used ? "used" : "open";
        // A removed code and one that was never added both read as absent.
        return "absent";
    }

    // Set before the constructor body runs, which hands it to the server.
    std::shared_ptr<server::ServerClock> clock = std::make_shared<server::ServerClock>();
    testing_support::TempDir serverDir;
    // Held by pointer so that a test can stop the server halfway by resetting it.
    std::unique_ptr<server::EmbeddedServer> server;
    testing_support::TestEngine engine;

private:
    std::unique_ptr<server::SqliteGiftCodeStore> store_;
};

} // namespace rewards_test
