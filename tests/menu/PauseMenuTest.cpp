// The pause menu in a level started from the menu, and on its own for free roam: the clock and
// the car while paused, the tabs and profile, the camera and filter around photo mode, the
// storage permission and the leave button.
#include "flow/PauseManu.h"
#include "levelrun/LevelRunFixture.h"
#include "menu/MenuManager.h"
#include "platform/android/StoragePermission.h"
#include "platform/android/UrlOpener.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace kestrion;
using levelrun_test::LevelRun;

namespace {

// A run of level 0 with its pause menu at hand. Despite the name it starts unpaused, and each test
// opens the menu itself. The base is built first, so the level already exists when Get looks for
// the menu. The reference belongs to the level scene and must not be used after leaving it.
struct PausedLevel : LevelRun {
    PauseManu& pause;
    explicit PausedLevel(const std::function<void(prefs::PrefStore&)>& profile = {})
        : LevelRun(0, profile), pause(Get<PauseManu>()) {}
};

TEST(PauseMenu, PausingStopsTheClockAndFreezesTheCarWithoutTouchingTimeScale) {
    PausedLevel run;
    // The clock has to be running first, otherwise a stopped clock would prove nothing about the
    // pause.
    run.RunUntilClock();
    run.RunGameSeconds(1);
    ASSERT_TRUE(run.Press("/MapCanvas/Hud/PauseButton"));
    const float stoppedAt = run.level->time;
    EXPECT_TRUE(run.pause.PauseMenu->activeSelf());
    EXPECT_FALSE(run.level->StatedTimer);
    EXPECT_TRUE(run.CarBody().isKinematic());
    run.RunGameSeconds(5);
    EXPECT_FLOAT_EQ(run.level->time, stoppedAt);
    // The game's own time keeps running at full speed; only the level clock and the car are held,
    // through StatedTimer and the kinematic body.
    EXPECT_FLOAT_EQ(run->time().timeScale, 1.f);
    ASSERT_TRUE(run.Press("/MapCanvas/PauseMenu/Panel/StopMenuPanel/ResumeButton"));
    EXPECT_FALSE(run.pause.PauseMenu->activeSelf());
    EXPECT_TRUE(run.level->StatedTimer);
    EXPECT_FALSE(run.CarBody().isKinematic());
    EXPECT_FLOAT_EQ(run.level->time, stoppedAt);
    run.RunGameSeconds(1);
    // One second after resuming the clock is one second on, not six, so the five paused seconds
    // are not added later. The tolerance leaves room for the length of a frame.
    EXPECT_NEAR(run.level->time, stoppedAt + 1, 0.05);
}

TEST(PauseMenu, ClosingStartsTheClockEvenDuringTheStartAnimation) {
    PausedLevel run;
    ASSERT_FALSE(run.level->StatedTimer); // the countdown is still on
    // 0 opens the menu and 1 closes it. Closing switches the clock on whatever its state was
    // before, so here it runs although it was off when the menu opened.
    run.pause.OpenPauseMenu(0);
    run.pause.OpenPauseMenu(1);
    EXPECT_TRUE(run.level->StatedTimer);
}

TEST(PauseMenu, FreeRoamFreezesAndFreesTheCarAndTouchesNoClock) {
    testing_support::TestEngine e;
    auto& car = e.scene().CreateObject("Car");
    car.tag = "PlayerCar";
    auto& body = car.AddComponent<engine::Rigidbody>();
    auto& pause = e.scene().CreateObject("Pause").AddComponent<PauseManu>();
    // Free roam has no level manager and so no clock. The test sets just this flag and the panel,
    // so opening and closing must manage without the other fields.
    pause.IsFreeRoam = true;
    pause.PauseMenu = e.scene().CreateObject("PauseMenu");
    // The menu is handed no reference to the car and has to find it in the scene, so the car and
    // its tag are in place before the first frame.
    e.Frames(1);
    pause.OpenPauseMenu(0);
    EXPECT_TRUE(body.isKinematic());
    pause.OpenPauseMenu(1);
    EXPECT_FALSE(body.isKinematic());
}

TEST(PauseMenu, ProfileTabsAndLinks) {
    PausedLevel run([](prefs::PrefStore& p) {
        p.SetInt(keys::Coin, 75);
        p.SetInt(keys::ProfImadeId, 3);
    });
    // The profile is changed after the level has loaded, so opening the menu has to read the store
    // again. A missing name is shown as the default and also written back.
    run->prefs().DeleteKey(keys::UserName); // a profile without a name
    run->prefs().SetInt(keys::ProfileAlignment, 2);
    PauseManu& pause = run.pause;
    pause.OpenPauseMenu(0);
    EXPECT_EQ(pause.CoinValue->text, "75");
    EXPECT_EQ(pause.UserName->text, "OffRoad");
    EXPECT_EQ(run->prefs().GetString(keys::UserName), "OffRoad");
    EXPECT_EQ(pause.UserName->alignment, engine::TextAnchor::MiddleRight);
    EXPECT_EQ(pause.ProfileImage->sprite, pause.ProfileImages[3]);

    pause.TabButtonAction(1);
    EXPECT_TRUE(pause.SettingMenuPanel->activeSelf());
    EXPECT_FALSE(pause.StopMenuPanel->activeSelf());
    EXPECT_EQ(pause.SettingTabBtn->sprite, pause.TabBtnEnableSprite);
    EXPECT_EQ(pause.StopTabBtn->sprite, pause.TabBtnDisableSprite);
    EXPECT_EQ(pause.SettingTabText->color, pause.EnableTextColor);
    EXPECT_EQ(pause.StopTabText->color, pause.DisableTextColor);
    pause.TabButtonAction(0);
    EXPECT_TRUE(pause.StopMenuPanel->activeSelf());
    EXPECT_EQ(pause.StopTabText->color, pause.EnableTextColor);

    // Ids 1, 2 and 0 open the Telegram, Instagram and mail links in that order. 7 belongs to no
    // link and opens nothing, so four calls leave three addresses.
    for (int id : {1, 2, 0, 7})
        pause.PauseMenuManager(id);
    const auto& opened = run->Service<android::UrlOpener>().opened();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://t.me/kestrion");
    EXPECT_EQ(opened[1], "https://www.instagram.com/kestrion");
    EXPECT_EQ(opened[2], "mailto:support@kestrion.example?subject=&body=");
}

TEST(PauseMenu, PhotoModeRestoresTheCameraViewAndFilterZero) {
    // Each view gets a fresh level, because the permission flag and the chosen filter would
    // otherwise carry over from the pass before.
    for (int view : {0, 1, 2}) {
        SCOPED_TRACE(view);
        PausedLevel run;
        PauseManu& pause = run.pause;
        pause.RCCCam->SetView(view);
        pause.OpenPauseMenu(0);
        pause.PhotoGraphiManager(0); // the first press after a grant only records it
        EXPECT_TRUE(pause.IsPhotoGraphiPermision);
        EXPECT_FALSE(pause.PhotoGraphiMenu->activeSelf());
        pause.PhotoGraphiManager(0);
        EXPECT_TRUE(pause.PhotoGraphiMenu->activeSelf());
        EXPECT_FALSE(pause.PauseMenu->activeSelf());
        EXPECT_FALSE(pause.GameUiMenu->activeSelf());
        // Photo mode switches to the orbit view whatever view was in use, so the old one has to be
        // remembered for the way back.
        EXPECT_EQ(pause.RCCCam->view(), vehicle::VehicleCamera::Orbit);
        EXPECT_TRUE(pause.Amply->enabled());
        EXPECT_FLOAT_EQ(pause.Amply->blend, 0.5f);

        pause.Photographi(3);
        EXPECT_EQ(pause.Amply->lookupTexture, pause.EffectTextures[3]);
        // The slider works backwards: the blend is one minus its value, so 0.2 gives 0.8. At the
        // starting 0.5 both are equal, which would not show the direction.
        pause.AmplySlide->SetValue(0.2f);
        EXPECT_FLOAT_EQ(pause.Amply->blend, 0.8f);
        // The dark border takes the slider value directly as its alpha, and its colour stays
        // black.
        pause.DarkSlider->SetValue(0.3f);
        EXPECT_FLOAT_EQ(pause.DarkBoder->color.a, 0.3f);
        EXPECT_FLOAT_EQ(pause.DarkBoder->color.r, 0.f);

        pause.PhotoGraphiManager(1);
        // Leaving brings back the view set before photo mode, but not the filter: texture 3 was
        // chosen and texture 0 is in place afterwards, with the effect switched off.
        EXPECT_EQ(pause.RCCCam->view(), view);
        EXPECT_EQ(pause.Amply->lookupTexture, pause.EffectTextures[0]);
        EXPECT_FALSE(pause.Amply->enabled());
        EXPECT_TRUE(pause.PauseMenu->activeSelf());
        EXPECT_TRUE(pause.GameUiMenu->activeSelf());
        EXPECT_FALSE(run.level->StatedTimer); // still paused
    }
}

TEST(PauseMenu, RefusedPermissionKeepsPhotoModeClosedAndAsksAgainOnlyOnce) {
    struct Case {
        android::StoragePermission::Answer answer;
        int requests; // asked of the system for one press
    };
    using Answer = android::StoragePermission::Answer;
    // A plain refusal ends after one request. A refusal for good leads to one more, so a single
    // press makes two and then stops.
    for (Case c : {Case{Answer::Denied, 1}, Case{Answer::DeniedForGood, 2}}) {
        PausedLevel run;
        auto& permission = run->Service<android::StoragePermission>();
        permission.answer = c.answer;
        run.pause.OpenPauseMenu(0);
        run.pause.PhotoGraphiManager(0);
        EXPECT_EQ(permission.requests(), c.requests);
        EXPECT_FALSE(run.pause.IsPhotoGraphiPermision);
        EXPECT_FALSE(run.pause.PhotoGraphiMenu->activeSelf());
        // Allowed later: the answer opens photo mode at once.
        permission.answer = Answer::Granted;
        // This path needs no second press, unlike the button, whose first press after a grant only
        // records it.
        run.pause.OnAllow();
        EXPECT_TRUE(run.pause.PhotoGraphiMenu->activeSelf());
    }
}

TEST(PauseMenu, PauseKeyTogglesAndLeavesPhotoModeFirst) {
    PausedLevel run;
    PauseManu& pause = run.pause;
    pause.TogglePauseMenu();
    EXPECT_TRUE(pause.paused());
    // Set by hand to skip the press that would only record the grant, so the next call opens photo
    // mode right away.
    pause.IsPhotoGraphiPermision = true;
    pause.PhotoGraphiManager(0);
    // The first toggle only leaves photo mode and the game stays paused; it takes a second one to
    // close the menu and start the clock.
    pause.TogglePauseMenu();
    EXPECT_FALSE(pause.inPhotoMode());
    EXPECT_TRUE(pause.paused());
    pause.TogglePauseMenu();
    EXPECT_FALSE(pause.paused());
    EXPECT_TRUE(run.level->StatedTimer);
}

TEST(PauseMenu, LeaveGoesBackToTheLevelMap) {
    PausedLevel run;
    ASSERT_TRUE(run.Press("/MapCanvas/Hud/PauseButton"));
    ASSERT_TRUE(run.Press("/MapCanvas/PauseMenu/Panel/StopMenuPanel/LeaveButton"));
    // Scene 1 is the menu. From here on objects are fetched from the new scene, since the level's
    // own are gone.
    ASSERT_TRUE(run.RunUntilScene(1));
    run.Frames(1);
    EXPECT_TRUE(run.Get<MenuManager>().FirstmenuAnim->GetBool("MapMenuIntro"));
    // A second object with this tag would mean that the level's car had come along into the menu.
    EXPECT_LE(run->FindGameObjectsWithTag("Cars").size(), 1u); // only the menu's own
}

} // namespace
