// The settings controls both settings screens show (quality, controller, sensitivity, gearbox,
// sound effects, music, screen effect, vibration), wired to a settings handler component.
#pragma once

#include "menu/SettingMenu.h"
#include "menu/SettingsPage.h"
#include "scenes/SceneArt.h"

namespace scenes {

// Fills `page` (a node about 1200x560) with the controls and sets the handler's fields.
void BuildSettingsControls(engine::GameObject& page, kestrion::SettingsPage& handlers,
                           const SceneArt& art);

// The sources the in-level settings switch: the music and the looping background sounds.
struct InLevelSounds {
    engine::AudioSource* music = nullptr;
    engine::AudioSource* ambience1 = nullptr;
    engine::AudioSource* ambience2 = nullptr;
};

// The in-level settings of a driving scene on the pause menu's settings tab, their component
// on a node of the canvas that is always live, so the stored audio and driving settings are
// applied when the scene starts; the gearbox panels are the driving interface's.
kestrion::SettingMenu& BuildInLevelSettings(engine::GameObject& canvas, engine::GameObject& tab,
                                            const SceneArt& art, const InLevelSounds& sounds);

} // namespace scenes
