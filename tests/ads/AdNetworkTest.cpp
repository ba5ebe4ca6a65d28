// The advertising network: what it refuses and with which message, answers that come a frame
// later and only to a living asker, the scripted answers, the desktop network's full-screen
// video (early close pays nothing, the reward only at the end, then the close; the game's time
// held while it shows), its banner clicks, and a catalogue that is missing or damaged.
#include "AdTestSupport.h"

#include "platform/ads/AdCatalogue.h"
#include "platform/ads/DesktopAdNetwork.h"
#include "platform/ads/RewardedAdPlayer.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/android/UrlOpener.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>

using ads::AdOutcome;
using Kind = ads::AdOutcome::Kind;

namespace {

// Both zones have to be in the assets' ads.json. The refusal test also needs the second to be a
// zone that does not serve videos.
const std::string kVideoZone = "b6a9ad2c7e82c0818136f5a1";
const std::string kNativeZone = "d2993ed43fecf559b539ee93";

// Loads the application's own ads.json, so these tests depend on the real catalogue and not on a
// made-up one.
ads::AdCatalogue Catalogue(engine::Engine& e) {
    return ads::AdCatalogue::Load(e.application().assetsPath / "ads.json", e.log());
}

// An object to ask for adverts, and what it was told.
struct Asker {
    // The object's transform is what the tests pass as host, the thing whose life decides whether
    // answers still arrive.
    explicit Asker(engine::Engine& e) : go(e.world().activeScene().CreateObject("Asker")) {}
    // A reference only: when an Asker goes out of scope its object stays in the scene until it is
    // destroyed.
    engine::GameObject& go;
    std::vector<std::string> heard;
    // The answers capture this, so the Asker must still exist when they are delivered. Each one
    // adds a word and the zone to heard, giving lines such as "ready" followed by the zone's id.
    ads::ZoneAnswer Say(std::string what) {
        return [this, what](const std::string& zone) { heard.push_back(what + " " + zone); };
    }
    ads::ErrorAnswer Fail() {
        return [this](const ads::AdError& e) { heard.push_back("failed " + e.message); };
    }
    // The order is opened, closed, rewarded, failed. The first three have the same type, so
    // swapping them would compile and record the wrong words.
    ads::ShowAnswers Show() { return {Say("opened"), Say("closed"), Say("rewarded"), Fail()}; }
};

struct RefusalCase {
    const char* what;
    const char* key; // nullptr: never initialised
    std::string zone;
    const char* message;
};

TEST(AdNetwork, RefusesWhatItCannotServeWithAMessage) {
    testing_support::TestEngine e;
    // Kept in a variable because the cases below hold its c_str(), which is valid only while this
    // string lives.
    const std::string key = Catalogue(*e).appKey;
    const RefusalCase cases[] = {
        {"not initialised", nullptr, kVideoZone, ads::kNotInitialised},
        {"wrong app key", "someoneelseskey", kVideoZone, ads::kWrongAppKey},
        {"unknown zone", key.c_str(), "000000000000000000000000", ads::kUnknownZone},
        {"a banner zone asked for a video", key.c_str(), kNativeZone, ads::kUnknownZone},
        {"nothing queued: no fill", key.c_str(), kVideoZone, ads::kNoFill},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new network for each case, so the key given in one does not leave the next already
        // initialised.
        ads::ScriptedAdNetwork network(*e, Catalogue(*e));
        if (c.key) network.Initialize(c.key);
        Asker asker(*e);
        network.RequestRewardedVideo(asker.go.transform(), c.zone, asker.Say("ready"),
                                     asker.Fail());
        EXPECT_TRUE(asker.heard.empty()); // never while the asker is still in its call
        // Hands over the waiting answer; the full comparison below also proves there was exactly
        // one.
        network.Deliver();
        EXPECT_EQ(asker.heard, std::vector<std::string>{std::string("failed ") + c.message});
    }
}

TEST(AdNetwork, ScriptedAnswersFollowTheQueue) {
    testing_support::TestEngine e;
    ads::ScriptedAdNetwork network(*e, Catalogue(*e));
    network.Initialize(Catalogue(*e).appKey);
    struct Case {
        const char* what;
        std::vector<AdOutcome> queued;
        std::vector<std::string> heard;
    };
    const std::string z = " " + kVideoZone;
    // The request takes the first outcome and the show the next. A lone Reward has to serve both:
    // it answers the request with "ready" and still pays when the video is shown. A reward is
    // expected before "closed", and a failed show has neither "opened" nor "closed".
    const Case cases[] = {
        {"fill then reward",
         {{Kind::Fill, {}}, {Kind::Reward, {}}},
         {"ready" + z, "opened" + z, "rewarded" + z, "closed" + z}},
        {"fill then close early",
         {{Kind::Fill, {}}, {Kind::CloseEarly, {}}},
         {"ready" + z, "opened" + z, "closed" + z}},
        {"reward alone fills too",
         {{Kind::Reward, {}}},
         {"ready" + z, "opened" + z, "rewarded" + z, "closed" + z}},
        {"request error", {{Kind::Error, "no network"}}, {"failed no network"}},
        {"show error",
         {{Kind::Fill, {}}, {Kind::Error, "player broke"}},
         {"ready" + z, "failed player broke"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const AdOutcome& o : c.queued)
            ads_test::Next(*e, o.kind, o.message);
        Asker asker(*e);
        const engine::Object& host = asker.go.transform();
        // The show is asked for inside the ready answer, as a game would do it. Its own answers
        // therefore wait for the second Deliver, which is why there are two below.
        network.RequestRewardedVideo(
            host, kVideoZone,
            [&](const std::string& zone) {
                asker.heard.push_back("ready " + zone);
                network.ShowRewardedVideo(host, zone, asker.Show());
            },
            asker.Fail());
        network.Deliver(); // the request's answer
        network.Deliver(); // the show's
        EXPECT_EQ(asker.heard, c.heard);
        // The engine is shared by the cases, so an outcome left in the queue would be used by the
        // next one.
        EXPECT_EQ((*e).Service<ads::AdOutcomes>().pending(), 0u);
    }
}

TEST(AdNetwork, AnswersForAnAskerThatIsGoneAreDropped) {
    testing_support::TestEngine e;
    ads::ScriptedAdNetwork network(*e, Catalogue(*e));
    network.Initialize(Catalogue(*e).appKey);
    ads_test::Next(*e, Kind::Fill);
    // Declared outside the block and captured directly, so a wrongly delivered answer would still
    // have a living variable to set after the Asker is gone.
    bool heard = false;
    {
        Asker asker(*e);
        network.RequestRewardedVideo(
            asker.go.transform(), kVideoZone, [&](const std::string&) { heard = true; },
            [&](const ads::AdError&) { heard = true; });
        (*e).Destroy(asker.go);
        // Runs a frame so the destruction has taken effect before the network delivers.
        e.Frames(1);
    }
    network.Deliver();
    EXPECT_FALSE(heard);
}

TEST(AdNetwork, TheDesktopVideoPaysOnlyOncePlayedThroughAndClosesAfter) {
    testing_support::TestEngine e;
    ads::DesktopAdNetwork network(*e, Catalogue(*e));
    network.Initialize(Catalogue(*e).appKey);
    Asker asker(*e);
    const engine::Object& host = asker.go.transform();
    // Looks the player up anew on each call, since the advert's object comes and goes during the
    // test; null means no video is showing.
    auto player = [&]() -> ads::RewardedAdPlayer* {
        engine::GameObject* go = (*e).Find("/RewardedAdvert");
        return go ? go->GetComponent<ads::RewardedAdPlayer>() : nullptr;
    };
    // Delivers after each frame, because the player's events reach the asker only through the
    // network's Deliver. The loop counts frames as 1/60 of a second.
    auto frames = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            e.Frames(1);
            network.Deliver();
        }
    };

    // Closed after five seconds: opened and closed, no reward.
    network.ShowRewardedVideo(host, kVideoZone, asker.Show());
    frames(5);
    ASSERT_NE(player(), nullptr);
    // The video lasts 15 seconds, so 10 remain after 5. The later waits of 14.9 and 0.3 rest on
    // the same length.
    EXPECT_EQ(player()->secondsLeft(), 10);
    EXPECT_TRUE((*e).time().held()); // the game waits behind it
    auto* close = (*e).Find("/RewardedAdvert/CloseButton")->GetComponent<engine::Button>();
    ASSERT_TRUE(close->Press());
    // A few frames for the close to be delivered and the player's object to go.
    frames(0.1);
    const std::string z = " " + kVideoZone;
    EXPECT_EQ(asker.heard, (std::vector<std::string>{"opened" + z, "closed" + z}));
    EXPECT_EQ(player(), nullptr);
    EXPECT_FALSE((*e).time().held());

    // Played through: the reward when the countdown runs out, the close when the player closes.
    asker.heard.clear();
    network.ShowRewardedVideo(host, kVideoZone, asker.Show());
    // Stops just short of the 15 seconds, where only "opened" may have been heard. The next 0.3
    // crosses the end and brings the reward, but no close until the button is pressed.
    frames(14.9);
    EXPECT_EQ(asker.heard, std::vector<std::string>{"opened" + z});
    frames(0.3);
    EXPECT_EQ(asker.heard, (std::vector<std::string>{"opened" + z, "rewarded" + z}));
    ASSERT_TRUE((*e).Find("/RewardedAdvert/CloseButton")->GetComponent<engine::Button>()->Press());
    frames(0.1);
    EXPECT_EQ(asker.heard, (std::vector<std::string>{"opened" + z, "rewarded" + z, "closed" + z}));

    // An advert whose scene goes away under it no longer holds the game.
    network.ShowRewardedVideo(host, kVideoZone, asker.Show());
    // Here the object is destroyed without a press on the close button, so the held time has to be
    // released by the player's going and not by its normal close.
    frames(1);
    ASSERT_TRUE((*e).time().held());
    (*e).Destroy(*(*e).Find("/RewardedAdvert"));
    frames(0.1);
    EXPECT_FALSE((*e).time().held());
}

TEST(AdNetwork, ABannerClickOpensItsLink) {
    testing_support::TestEngine e;
    ads::DesktopAdNetwork network(*e, Catalogue(*e));
    network.Initialize(Catalogue(*e).appKey);
    Asker asker(*e);
    std::shared_ptr<ads::NativeAd> ad;
    network.RequestNativeBanner(
        asker.go.transform(), kNativeZone,
        [&](std::shared_ptr<ads::NativeAd> a) { ad = std::move(a); }, asker.Fail());
    network.Deliver();
    EXPECT_EQ(ad, nullptr); // after the network's answer time, not at once
    // Allows about one second of frames for the banner to arrive, delivering after each.
    for (int i = 0; i < 60; ++i) {
        e.Frames(1);
        network.Deliver();
    }
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE(ad->title.empty());
    // Title and icon are what the menu's banner shows, so an advert without them would be blank.
    ASSERT_NE(ad->iconImage, nullptr);
    ad->clicked();
    // The opener service records the addresses it was given, so the click can be checked from its
    // list.
    const auto& opened = (*e).Service<android::UrlOpener>().opened();
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
}

TEST(AdCatalogue, AMissingOrDamagedFileMeansNoAdverts) {
    testing_support::TempDir dir;
    testing_support::TestEngine e;
    // A null text means the file is never written. The second case is cut off in mid-object, and
    // the third is valid JSON whose id is a number where a string belongs.
    const std::pair<const char*, const char*> files[] = {
        {"missing", nullptr},
        {"not json", "{ \"appKey\": "},
        {"wrong types", "{ \"zones\": { \"x\": { \"id\": 5 } } }"},
    };
    for (auto [what, text] : files) {
        SCOPED_TRACE(what);
        auto path = dir.path() / (std::string(what) + ".json");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Load reads it.
        if (text) std::ofstream(path) << text;
        // The log is shared by the cases, so each compares with the count just before its own
        // load.
        size_t before = (*e).log().lines().size();
        ads::AdCatalogue c = ads::AdCatalogue::Load(path, (*e).log());
        EXPECT_TRUE(c.zones.empty());
        EXPECT_GT((*e).log().lines().size(), before); // said why
        ads::ScriptedAdNetwork network(*e, c);
        network.Initialize("");
        Asker asker(*e);
        // A fill is queued so that the refusal cannot be put down to an empty queue. The Next() at
        // the end of the loop takes it off again before the following case.
        ads_test::Next(*e, Kind::Fill);
        network.RequestRewardedVideo(asker.go.transform(), kVideoZone, asker.Say("ready"),
                                     asker.Fail());
        network.Deliver();
        // Stops the test here if there is no answer, as the next line reads the first entry.
        ASSERT_EQ(asker.heard.size(), 1u);
        EXPECT_EQ(asker.heard[0].rfind("failed", 0), 0u);
        (*e).Service<ads::AdOutcomes>().Next();
    }
}

} // namespace
