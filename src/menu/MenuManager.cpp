// The main menu: scene start and the coin balance.
#include "menu/MenuManager.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

KES_REFLECT(MenuManager) {
    t.Field("CoinTxt", &MenuManager::CoinTxt);
    t.Field("MenuMusic", &MenuManager::MenuMusic);
}

MenuManager::MenuManager()
    : SettingsPage(SettingsDefaults{.vibrationAbsentActsAs = 1,
                                    .sfxAbsentActsAs = 1,
                                    .sfxVolumeAbsent = 0.5f,
                                    .musicAbsentActsAs = 1}) {}

void MenuManager::Start() {
    ShowCoins();
    RestoreSettings();
}

void MenuManager::ShowCoins() {
    if (CoinTxt) CoinTxt->text = std::to_string(engine().prefs().GetInt(keys::Coin));
}

void MenuManager::RestoreSettings() {
    SetQuality(3);
    SetController(3);
    SetSensitivity(1);
    VibreationSet(2);
    SetGear(2);
    SFX(3);
    Sound(3);
    ScreenEffect(2);
}

} // namespace kestrion
