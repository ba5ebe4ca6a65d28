// The in-level settings: restore order and what each change applies.
#include "menu/SettingMenu.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace kestrion {

// Connects the shared settings handlers to a running level. Start calls the inherited handlers
// with their restore codes; the base class reads or fills the store and redraws, then calls the
// overrides here, which pass the result on to the touch controls, the gear panels and the two
// looping sources. The driving overrides get their target through Controls(), so a change made
// before the level has built its controls is still stored and drawn, and only the push to the
// controls is skipped.
KES_REFLECT(SettingMenu) {
    t.Field("touchControls", &SettingMenu::touchControls);
    t.Field("AutoGearPanel", &SettingMenu::AutoGearPanel);
    t.Field("ManalGearPanel", &SettingMenu::ManalGearPanel);
    t.Field("GPmusic", &SettingMenu::GPmusic);
    t.Field("BackMusic1", &SettingMenu::BackMusic1);
    t.Field("BackMusic2", &SettingMenu::BackMusic2);
    t.Handler("SoundController", &SettingMenu::SoundController);
}

// With no value for vibration, a first restore stores 0 and leaves the two switch objects as the
// scene set them.
SettingMenu::SettingMenu()
    : SettingsPage(SettingsDefaults{.vibrationAbsentActsAs = std::nullopt,
                                    .sfxAbsentActsAs = 0,
                                    .sfxVolumeAbsent = 0.1f,
                                    .musicAbsentActsAs = 0}) {}

void SettingMenu::Start() {
    SetQuality(3);
    SetController(3);
    SetSensitivity(1);
    SetGear(2);
    SFX(3);
    Sound(3);
    ScreenEffect(2);
    VibreationSet(2);
}

void SettingMenu::SoundController() {
    SFX(3);
    Sound(3);
}

TouchControls* SettingMenu::Controls() {
    // The level builds its controls on its own; find them the first time they are needed.
    if (!touchControls) {
        // The visitor returns true only while nothing has been found. A failed search leaves
        // touchControls empty, so the next call searches again.
        engine().world().ForEachObject(
            [this](engine::GameObject& go) {
                auto* found = go.GetComponent<TouchControls>();
                if (found) touchControls = found;
                return found == nullptr;
            },
            true);
    }
    return touchControls.get();
}

// Runs after the base class has written the choice to the store. The argument is a fixed 3 and
// does not carry the chosen controller.
void SettingMenu::OnControllerStored() {
    if (auto* controls = Controls()) controls->ChangeController(3);
}

void SettingMenu::OnSensitivityStored() {
    if (auto* controls = Controls()) controls->ChangeSteerSensitivity();
}

// The base class calls this with 0 or 1 only, so one gear panel is switched on and the other off.
void SettingMenu::OnGearStored(int gear) {
    if (auto* controls = Controls()) controls->ChangeGear();
    if (AutoGearPanel) AutoGearPanel->SetActive(gear == 0);
    if (ManalGearPanel) ManalGearPanel->SetActive(gear == 1);
}

void SettingMenu::ApplySfxMute(bool muted) {
    for (auto* source : {BackMusic1.get(), BackMusic2.get()})
        if (source) source->mute = muted;
}

void SettingMenu::ApplySfxVolume(float volume) {
    for (auto* source : {BackMusic2.get(), BackMusic1.get()})
        if (source) source->volume = volume;
}

} // namespace kestrion
