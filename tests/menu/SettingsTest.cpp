// The two settings screens: what a first start stores in the main menu and in a level, the
// highlight rule, stored values outside the options, and what each copy applies.
#include "flow/GameSceneFixture.h"
#include "flow/TouchControls.h"
#include "foundation/ProfileKeys.h"
#include "menu/MenuManager.h"
#include "menu/SettingMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/VehicleOptions.h"

#include <gtest/gtest.h>

using namespace kestrion;
using testing_support::GameSceneEngine;

namespace {

// HasKey is checked apart from the value, because GetInt and GetFloat fall back to their second
// argument when a key is missing. The fallback of -99 matches no expected value, so a missing key
// fails both checks. The EXPECT forms let the loop go on, so one run reports every wrong key by
// name.
void ExpectStored(prefs::PrefStore& p, std::initializer_list<std::pair<const char*, int>> ints,
                  std::initializer_list<std::pair<const char*, float>> floats) {
    for (auto [key, v] : ints) {
        EXPECT_TRUE(p.HasKey(key)) << key;
        EXPECT_EQ(p.GetInt(key, -99), v) << key;
    }
    for (auto [key, v] : floats) {
        EXPECT_TRUE(p.HasKey(key)) << key;
        EXPECT_FLOAT_EQ(p.GetFloat(key, -99), v) << key;
    }
}

// An option counts as highlighted only when its frame and its label both carry the selected
// colours. A false result means that at least one of them differs, not that both are at rest;
// where that matters the tests compare the default colours directly.
bool Highlighted(const SettingsPage& s, const engine::Ref<engine::Image>& frame,
                 const engine::Ref<engine::Image>& label) {
    return frame->color == s.SettingColor && label->color == s.SelectColor;
}

// The scene is opened on a store nothing has written to, so every value found afterwards was put
// there by the menu's own start.
TEST(MainMenuSettings, FirstStartStoresTheMenuDefaults) {
    GameSceneEngine e;
    e.Open(1);
    auto& menu = e.Get<MenuManager>();
    ExpectStored(e->prefs(),
                 {{keys::Quality, 0},
                  {keys::Controller, 2},
                  {keys::Vibratee, 1},
                  {keys::GearSet, 0},
                  {keys::Sfx, 1},
                  {keys::Sound, 1},
                  {keys::Effect, 0}},
                 {{keys::Sensor, 2.f}, {keys::SFX_Slider, 0.5f}, {keys::Sound_Slider, 0.2f}});
    // The quality level has to be applied to the engine as well as stored.
    EXPECT_EQ(e->application().qualityLevel(), 0);
    // The highlight follows the stored numbers: quality 0 is the low option, controller 2 the
    // steering one and gear set 0 the automatic one.
    EXPECT_TRUE(Highlighted(menu, menu.LowImage, menu.LowImageB));
    EXPECT_FALSE(Highlighted(menu, menu.MedImage, menu.MedImageB));
    EXPECT_TRUE(Highlighted(menu, menu.SteerController, menu.SteerControllerB));
    EXPECT_EQ(menu.ButtonController->color, menu.SettingDefultColor);
    EXPECT_EQ(menu.ButtonControllerB->color, menu.DefultColor);
    EXPECT_TRUE(Highlighted(menu, menu.AutomaticImage, menu.AutomaticImageB));
    // On/off settings are shown by which of two objects is active, not by colour. Vibration was
    // stored as 1, so the "on" object shows.
    EXPECT_TRUE(menu.VibrateeOnImage->activeSelf());
    EXPECT_FALSE(menu.VibrateeOffImage->activeSelf());
    EXPECT_TRUE(menu.SoundOnImage->activeSelf());
    EXPECT_FLOAT_EQ(menu.sensitivity->value(), 2.f);
    EXPECT_FLOAT_EQ(menu.SFX_Slider->value(), 0.5f);
    // The screen-effect switch keeps the state the scene gave it.
    EXPECT_FALSE(menu.EffectOnImage->activeSelf());
    EXPECT_TRUE(menu.EffectOffImage->activeSelf());
}

// The presses go through the Button components instead of calling the handlers, so the scene's
// wiring is tested too. They are ASSERTs because the checks after a press that did nothing would
// say nothing.
TEST(MainMenuSettings, OptionPressesStoreAndMoveTheHighlight) {
    GameSceneEngine e;
    e.Open(1);
    auto& menu = e.Get<MenuManager>();
    ASSERT_TRUE(menu.AcceController->gameObject().GetComponent<engine::Button>()->Press());
    EXPECT_EQ(e->prefs().GetInt(keys::Controller), 1);
    EXPECT_TRUE(Highlighted(menu, menu.AcceController, menu.AcceControllerB));
    EXPECT_FALSE(Highlighted(menu, menu.SteerController, menu.SteerControllerB));

    // Setting the value from code must run the same handler as the player's finger, since nothing
    // else here writes the sensitivity to the store.
    menu.sensitivity->SetValue(3.25f); // a drag
    EXPECT_FLOAT_EQ(e->prefs().GetFloat(keys::Sensor), 3.25f);
    // The "on" object is itself the button that switches the setting off: the first start stored
    // 1, so this press stores 0 and brings up the "off" object.
    ASSERT_TRUE(menu.SfxOnImage->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(e->prefs().GetInt(keys::Sfx), 0);
    EXPECT_TRUE(menu.SfxOffImage->activeSelf());
}

// The test supplies its own audio source as the menu's music, so it can read the mute flag and the
// volume directly.
TEST(MainMenuSettings, MusicSwitchAppliesToTheMenuMusic) {
    GameSceneEngine e;
    e.Open(1);
    auto& menu = e.Get<MenuManager>();
    auto& music = menu.gameObject().AddComponent<engine::AudioSource>();
    menu.MenuMusic = music;
    menu.Sound(0);
    EXPECT_TRUE(music.mute);
    // Mute and volume are separate. The source is still muted from Sound(0), yet the slider must
    // write 0.7 to its volume.
    menu.Sound_Slider->SetValue(0.7f);
    EXPECT_FLOAT_EQ(music.volume, 0.7f);
    menu.SFX(0); // the main menu has no effects audio to change
    EXPECT_TRUE(music.mute);
}

// Quality has the options 0 to 2 and the gear set 0 and 1, so 7 and 5 match nothing. Both must be
// stored before the scene opens, because the menu reads them as it starts.
TEST(MainMenuSettings, StoredValuesOutsideTheOptionsHighlightNothing) {
    GameSceneEngine e;
    e->prefs().SetInt(keys::Quality, 7);
    e->prefs().SetInt(keys::GearSet, 5);
    // Read before the menu starts, as the level the engine must still have after the menu has met
    // the unusable 7.
    int qualityBefore = e->application().qualityLevel();
    e.Open(1);
    auto& menu = e.Get<MenuManager>();
    EXPECT_EQ(e->application().qualityLevel(), qualityBefore); // the engine has no level 7
    // A key that exists is not a first start: the odd value stays in the store instead of being
    // replaced by the default 0.
    EXPECT_EQ(e->prefs().GetInt(keys::Quality), 7);
    for (auto* frame : {&menu.LowImage, &menu.MedImage, &menu.HighImage})
        EXPECT_EQ((*frame)->color, menu.SettingDefultColor);
    for (auto* frame : {&menu.AutomaticImage, &menu.ManualImage})
        EXPECT_EQ((*frame)->color, menu.SettingDefultColor);
    EXPECT_EQ(e->prefs().GetInt(keys::GearSet), 5);
}

// Scene 2 is opened without the menu first, and the level's screen then writes its own defaults
// under the same keys. They differ from the menu's in four places: vibration, effects and music
// are 0 instead of 1, and the effects volume is 0.1 instead of 0.5.
TEST(LevelSettings, FirstStartRestoresAudioAndVibrationAsOff) {
    GameSceneEngine e;
    e.Open(2);
    auto& panel = e.Get<SettingMenu>();
    ExpectStored(e->prefs(),
                 {{keys::Quality, 0},
                  {keys::Controller, 2},
                  {keys::Vibratee, 0},
                  {keys::GearSet, 0},
                  {keys::Sfx, 0},
                  {keys::Sound, 0},
                  {keys::Effect, 0}},
                 {{keys::Sensor, 2.f}, {keys::SFX_Slider, 0.1f}, {keys::Sound_Slider, 0.2f}});
    EXPECT_FLOAT_EQ(panel.SFX_Slider->value(), 0.1f);
    EXPECT_TRUE(panel.SfxOffImage->activeSelf());
    EXPECT_TRUE(panel.SoundOffImage->activeSelf());
    // Vibration stores 0 and stops: its switch stays as the scene built it.
    EXPECT_FALSE(panel.VibrateeOnImage->activeSelf());
    EXPECT_TRUE(panel.VibrateeOffImage->activeSelf());
}

// The sources and gear panels are created here and handed to the screen after the scene has
// started, so its start cannot have touched them.
TEST(LevelSettings, ChangesApplyToTheLevelAudioAndGearPanels) {
    GameSceneEngine e;
    e.Open(2);
    auto& panel = e.Get<SettingMenu>();
    auto& go = panel.gameObject();
    auto& back1 = go.AddComponent<engine::AudioSource>();
    auto& back2 = go.AddComponent<engine::AudioSource>();
    auto& music = go.AddComponent<engine::AudioSource>();
    auto& autoPanel = go.CreateChild("AutoGear");
    auto& manualPanel = go.CreateChild("ManualGear");
    panel.BackMusic1 = back1;
    panel.BackMusic2 = back2;
    panel.GPmusic = music;
    panel.AutoGearPanel = autoPanel;
    panel.ManalGearPanel = manualPanel;

    // This call brings the newly assigned sources in line with the store. Without it they would
    // stay unmuted until a setting changed.
    panel.SoundController(); // stored: effects and music off, effects at 0.1
    EXPECT_TRUE(back1.mute);
    EXPECT_TRUE(back2.mute);
    EXPECT_FLOAT_EQ(back1.volume, 0.1f);
    EXPECT_TRUE(music.mute);
    // One effects switch drives both background sources, so each is checked. The music source has
    // its own switch.
    panel.SFX(1);
    EXPECT_FALSE(back1.mute);
    EXPECT_FALSE(back2.mute);
    panel.SFX_Slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(back2.volume, 0.6f);
    EXPECT_FLOAT_EQ(e->prefs().GetFloat(keys::SFX_Slider), 0.6f);

    // Gear 1 is manual and 0 automatic. Each call has to set both panels, showing one and hiding
    // the other.
    panel.SetGear(1);
    EXPECT_FALSE(autoPanel.activeSelf());
    EXPECT_TRUE(manualPanel.activeSelf());
    panel.SetGear(0);
    EXPECT_TRUE(autoPanel.activeSelf());
    EXPECT_FALSE(manualPanel.activeSelf());
}

TEST(LevelSettings, DrivingChangesReachTheTouchControlsAtOnceButNotFromTheMenu) {
    GameSceneEngine e;
    e.Open(1);
    // The options are an engine service, not part of a scene, so this reference is still used
    // after scene 2 has replaced scene 1.
    auto& options = e->Service<vehicle::VehicleOptions>();
    e.Get<MenuManager>().SetController(1); // stored only, applied by the next level
    EXPECT_EQ(e->prefs().GetInt(keys::Controller), 1);
    EXPECT_FALSE(options.useTilt);

    e.Open(2);
    // The controls are what carries the stored choice into the vehicle options. They do so when
    // they start, hence the frame that follows.
    e.scene().CreateObject("Controls").AddComponent<kestrion::TouchControls>();
    e.Frames(1); // the controls start and apply what is stored
    EXPECT_TRUE(options.useTilt);
    auto& panel = e.Get<SettingMenu>();
    // No frame runs between this call and the checks: a change made in a level must reach the
    // options within the call itself. Choosing the wheel must also clear the tilt flag left by
    // controller 1.
    panel.SetController(2);
    EXPECT_FALSE(options.useTilt);
    EXPECT_TRUE(options.useSteeringWheel);
    // The tilt sensitivity is passed on even though the steering wheel is the chosen control.
    panel.sensitivity->SetValue(3.5f);
    EXPECT_FLOAT_EQ(options.tiltSensitivity, 3.5f);
    panel.SetGear(1);
    EXPECT_FALSE(options.automaticGearbox);
    panel.SetGear(0);
    EXPECT_TRUE(options.automaticGearbox);
}

} // namespace
