// The level map as a player meets it: locks on a fresh and a progressed profile, the detail
// panel's stars, rewards and times, and the start that carries the car into the map scene.
#include "flow/LevelManager.h"
#include "flow/GameSceneFixture.h"
#include "foundation/ProfileKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kestrion;
using testing_support::GameSceneEngine;

namespace {

// Runs the menu scene headless against a prepared profile and reads the level map back from its
// live components. The profile callback writes preferences first and scene 1 opens second, so the
// map starts with those values already stored. Map cases inspect the result straight away; detail
// cases then call LevelIDChecker, which records the chosen level and fills the panel, and the
// start case goes on to LoadLevel and waits for the map scene. The levels pointer belongs to the
// menu scene, so it is used only before another scene takes over.
struct Menu : GameSceneEngine {
    LevelManager* levels = nullptr;
    explicit Menu(const std::function<void(prefs::PrefStore&)>& profile = {}) {
        if (profile) profile((*this)->prefs());
        Open(1);
        levels = &Get<LevelManager>();
    }
    bool IsOpen(int id) const { return levels->levels[id]->enabled(); }
    bool Completed(int id) const { return levels->levelsCompleteImage[id]->activeSelf(); }
    engine::Color ButtonColor(int id) const {
        return levels->levels[id]->gameObject().GetComponent<engine::Image>()->color;
    }
    // Ids are gathered in ascending order, so the result compares directly with a sorted literal
    // list. The loop indexes 36 entries without checking the list's size.
    std::vector<int> OpenLevels() const {
        std::vector<int> open;
        for (int id = 0; id < 36; ++id)
            if (IsOpen(id)) open.push_back(id);
        return open;
    }
    std::string TextOf(const engine::Ref<engine::Text>& t) const { return t->text; }
};

TEST(LevelMap, FreshProfileOpensTheThreeChainStartsOnly) {
    Menu m;
    // An assertion, because OpenLevels would index past the end of a shorter list.
    ASSERT_EQ(m.levels->levels.size(), 36u);
    EXPECT_EQ(m.OpenLevels(), (std::vector<int>{0, 12, 30}));
    for (int id = 0; id < 36; ++id)
        EXPECT_FALSE(m.Completed(id)) << id;
    const auto& colours = m.levels->BtnColor;
    // An open button takes its group's colour: entry 1 for the group from 0, 3 for the one from 12
    // and 4 for the one from 30. Entry 0 marks a locked button.
    EXPECT_EQ(m.ButtonColor(0), colours[1]);
    EXPECT_EQ(m.ButtonColor(12), colours[3]);
    EXPECT_EQ(m.ButtonColor(30), colours[4]);
    EXPECT_EQ(m.ButtonColor(5), colours[0]);
    EXPECT_FALSE(m.levels->levels[5]->Press()); // a locked button ignores the player
    // Nothing wrote this key beforehand, so the 1 shows that starting the map also stores the
    // opened chain start in the profile.
    EXPECT_EQ(m->prefs().GetInt(keys::Locklevel(30)), 1);
}

TEST(LevelMap, WinningLevelSevenOpensEightAndTheSecondMap) {
    Menu m([](prefs::PrefStore& p) {
        for (int id = 0; id <= 7; ++id)
            p.SetInt(keys::Completelevel(id), 1);
        p.SetInt(keys::Locklevel(8), 1); // what the win wrote for the next level
    });
    // Levels 1 to 7 have no lock value here, so their completion marks alone open them. Level 8
    // opens through its stored 1, and 18 follows from the completed levels without a key of its
    // own.
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 18, 30};
    EXPECT_EQ(m.OpenLevels(), expected);
    EXPECT_TRUE(m.Completed(7));
    EXPECT_FALSE(m.Completed(8));
    EXPECT_EQ(m.ButtonColor(18), m.levels->BtnColor[2]);
    EXPECT_EQ(m->prefs().GetInt(keys::Locklevel(18)), 1);
}

TEST(LevelMap, OtherLockValuesLeaveTheButtonAsBuilt) {
    // A lock value of 1 opens a button and a missing one locks it, as level 4 is on a fresh
    // profile. The 7 is neither, so state and colour both stay as built.
    Menu m([](prefs::PrefStore& p) { p.SetInt(keys::Locklevel(4), 7); });
    EXPECT_TRUE(m.IsOpen(4)); // built enabled, untouched
    EXPECT_NE(m.ButtonColor(4), m.levels->BtnColor[0]);
}

TEST(LevelDetail, RewardsUseIntegerArithmeticAndPaidTiersAFifth) {
    struct Case {
        bool paid;
        const char *tier1, *tier2, *tier3;
    };
    // From 125 the lower tiers are 87.5 and 62.5, which fits 70 and 50 percent, cut to 87 and 62.
    // A fifth of 125, 87 and 62 is 25, 17.4 and 12.4, shown as 25, 17 and 12.
    for (Case c : {Case{false, "125", "87", "62"}, Case{true, "25", "17", "12"}}) {
        Menu m([&](prefs::PrefStore& p) {
            if (c.paid)
                for (int tier = 1; tier <= 3; ++tier)
                    p.SetInt(keys::IsLevelRiward(tier, 7), 3);
        });
        // The reward replaces the scene's own value and has to be set before LevelIDChecker, which
        // writes the texts from it.
        m.levels->LevelRiward[7] = 125;
        m.levels->LevelIDChecker(7);
        EXPECT_EQ(m.TextOf(m.levels->Riward01_txt), c.tier1);
        EXPECT_EQ(m.TextOf(m.levels->Riward02_txt), c.tier2);
        EXPECT_EQ(m.TextOf(m.levels->Riward03_txt), c.tier3);
    }
}

TEST(LevelDetail, LimitsAndBestTimeFormats) {
    // Limits leave the minutes unpadded and pad the seconds: 754 is 12 times 60 plus 34. Best
    // times pad both parts.
    EXPECT_EQ(FormatLimit(95), "1:35");
    EXPECT_EQ(FormatLimit(60), "1:00");
    EXPECT_EQ(FormatLimit(9), "0:09");
    EXPECT_EQ(FormatLimit(754), "12:34");
    EXPECT_EQ(FormatBestTime(0), "00:00");
    EXPECT_EQ(FormatBestTime(75), "01:15");

    Menu m([](prefs::PrefStore& p) { p.SetInt(keys::BestTime(20), 125); });
    m.levels->Time_1nd[20] = 95;
    m.levels->Time_2nd[20] = 60;
    m.levels->Time_3nd[20] = 9;
    m.levels->LevelIDChecker(20);
    EXPECT_EQ(m.TextOf(m.levels->Time_1nd_txt), "1:35");
    EXPECT_EQ(m.TextOf(m.levels->Time_2nd_txt), "1:00");
    EXPECT_EQ(m.TextOf(m.levels->Time_3nd_txt), "0:09");
    EXPECT_EQ(m.TextOf(m.levels->bestTIme_txt), "02:05");
    // Level 21 has no stored time, so selecting it must replace the 02:05 left by level 20.
    m.levels->LevelIDChecker(21);
    EXPECT_EQ(m.TextOf(m.levels->bestTIme_txt), "00:00");
}

TEST(LevelDetail, StarsTitleNumberAndBackgroundFollowTheLevel) {
    Menu m([](prefs::PrefStore& p) {
        p.SetInt(keys::LevelStar(33), 2);
        p.SetInt(keys::LevelStar(3), 5); // not a star count: all unlit
    });
    const auto& colours = m.levels->BtnColor;
    m.levels->LevelIDChecker(33);
    EXPECT_EQ(m->prefs().GetInt(keys::LevelID), 33);
    EXPECT_EQ(m.levels->LevelID, 33);
    EXPECT_EQ(m.levels->Stars[0]->color, colours[5]);
    EXPECT_EQ(m.levels->Stars[1]->color, colours[5]);
    EXPECT_EQ(m.levels->Stars[2]->color, colours[0]);
    EXPECT_EQ(m.TextOf(m.levels->LevelTiltle), "ﯽﻟﺍﺭ ﻪﻠﺣﺮﻣ");
    // The number counts within the group, not over the whole map: 33 in the group from 30 is the
    // fourth, and so is 3 in the group from 0.
    EXPECT_EQ(m.TextOf(m.levels->LevelIndex), "4");
    EXPECT_EQ(m.levels->Einveronment_Back->sprite, m.levels->Einveronment_Level_Back[3]);

    m.levels->LevelIDChecker(3);
    for (auto& star : m.levels->Stars)
        EXPECT_EQ(star->color, colours[0]);
    EXPECT_EQ(m.TextOf(m.levels->LevelTiltle), "ﺩﻭﺮﻓﺁ ﻪﻠﺣﺮﻣ");
    EXPECT_EQ(m.TextOf(m.levels->LevelIndex), "4");

    m.levels->LevelIDChecker(40); // beyond the table: the group texts stay
    EXPECT_EQ(m.TextOf(m.levels->LevelIndex), "4");
}

TEST(LevelStart, CopiesTheLimitsAndCarriesTheSelectedCarIntoItsMap) {
    struct Case {
        int id, scene;
        const char* log;
    };
    // Levels 17 and 18 sit on either side of the boundary between the first and second map scenes.
    for (Case c : {Case{7, 2, "Map1"}, Case{17, 2, "Map1"}, Case{18, 3, "Map2"}}) {
        Menu m([](prefs::PrefStore& p) { p.SetInt(keys::CurrentCarSelected, 4); });
        m.levels->LevelIDChecker(c.id);
        // A Ref tests false once its object is destroyed, so the check after the scene change
        // proves that this same container survived.
        engine::Ref<engine::GameObject> cars(m.levels->Cars.get());
        EXPECT_TRUE(m.levels->GameCars[4]->activeSelf());
        EXPECT_FALSE(m.levels->GameCars[0]->activeSelf());
        int t1 = m.levels->Time_1nd[c.id], reward = m.levels->LevelRiward[c.id];
        m.levels->LoadLevel();
        // These comparisons read the menu's own arrays, so they must come before the wait that
        // replaces the menu scene.
        EXPECT_EQ(m->prefs().GetInt(keys::Time_1nd(c.id)), t1);
        EXPECT_EQ(m->prefs().GetInt(keys::Time_2nd(c.id)), m.levels->Time_2nd[c.id]);
        EXPECT_EQ(m->prefs().GetInt(keys::Time_3nd(c.id)), m.levels->Time_3nd[c.id]);
        EXPECT_EQ(m->prefs().GetInt(keys::LevelRiward(c.id)), reward);
        const auto& lines = m->log().lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.log), lines.end());
        ASSERT_TRUE(m.RunUntilScene(c.scene)) << c.id;
        ASSERT_TRUE(cars) << c.id;
        EXPECT_TRUE(cars->activeInHierarchy());
        // The lookup counts active objects, so exactly one means the carried container is shown
        // and the map brought no second one.
        EXPECT_EQ(m->FindGameObjectsWithTag("Cars").size(), 1u);
    }
}

} // namespace
