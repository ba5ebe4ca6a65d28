// The settings tab of the pause menu in levels and free roam. Same handlers as the main menu,
// but a first start restores vibration, sound effects and music as off, and every change is
// applied at once: driving settings to the vehicle kit's touch controls, the sound-effects
// switch and volume to the level's two looping sources, music to the level music.
#pragma once

#include "flow/TouchControls.h"
#include "menu/SettingsPage.h"
#include "platform/audio/AudioSource.h"

namespace kestrion {

class SettingMenu : public SettingsPage {
    KES_COMPONENT(SettingMenu, SettingsPage)

public:
    SettingMenu();

    // Found in the scene when not set; the level may create it after this panel.
    engine::Ref<TouchControls> touchControls;
    engine::Ref<engine::GameObject> AutoGearPanel, ManalGearPanel;
    engine::Ref<engine::AudioSource> GPmusic, BackMusic1, BackMusic2;

    void Start() override;
    // Puts the stored audio settings back after the level has muted everything.
    void SoundController();

protected:
    void OnControllerStored() override;
    void OnSensitivityStored() override;
    void OnGearStored(int gear) override;
    void ApplySfxMute(bool muted) override;
    void ApplySfxVolume(float volume) override;
    engine::AudioSource* MusicSource() const override { return GPmusic.get(); }

private:
    TouchControls* Controls();
};

} // namespace kestrion
