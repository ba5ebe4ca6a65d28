// The main menu's controller. Its settings page carries the shared settings handlers with the
// main menu's rules (a first start stores vibration, sound effects and music as on) and only
// stores them, music excepted, which it applies to the menu music.
#pragma once

#include "menu/SettingsPage.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"

namespace kestrion {

class MenuManager : public SettingsPage {
    KES_COMPONENT(MenuManager, SettingsPage)

public:
    MenuManager();

    engine::Ref<engine::Text> CoinTxt;
    engine::Ref<engine::AudioSource> MenuMusic;

    void Start() override;

protected:
    engine::AudioSource* MusicSource() const override { return MenuMusic.get(); }

private:
    // Scene-start steps, in the menu's order.
    void ShowCoins();
    void RestoreSettings();
};

} // namespace kestrion
