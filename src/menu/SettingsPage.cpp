// The settings handlers shared by the main menu and the pause menu.
#include "menu/SettingsPage.h"

#include "foundation/ProfileKeys.h"
#include "platform/android/Vibrator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

// Edits the player settings through numbered handlers: the low codes pick an option or report a
// moved slider, and the highest code restores from the store. Most restores read the saved value
// and call the same handler again with it, so storing, redrawing and the subclass hooks share one
// path. Because of that recursion a stored value equal to the restore code has to be filtered out
// first. Sensitivity differs: its restore only fills the key and moves the slider. Codes outside a
// handler's range do nothing.
KES_REFLECT(SettingsPage) {
    t.Field("SelectColor", &SettingsPage::SelectColor);
    t.Field("DefultColor", &SettingsPage::DefultColor);
    t.Field("SettingColor", &SettingsPage::SettingColor);
    t.Field("SettingDefultColor", &SettingsPage::SettingDefultColor);
    t.Field("LowImage", &SettingsPage::LowImage);
    t.Field("LowImageB", &SettingsPage::LowImageB);
    t.Field("MedImage", &SettingsPage::MedImage);
    t.Field("MedImageB", &SettingsPage::MedImageB);
    t.Field("HighImage", &SettingsPage::HighImage);
    t.Field("HighImageB", &SettingsPage::HighImageB);
    t.Field("ButtonController", &SettingsPage::ButtonController);
    t.Field("ButtonControllerB", &SettingsPage::ButtonControllerB);
    t.Field("AcceController", &SettingsPage::AcceController);
    t.Field("AcceControllerB", &SettingsPage::AcceControllerB);
    t.Field("SteerController", &SettingsPage::SteerController);
    t.Field("SteerControllerB", &SettingsPage::SteerControllerB);
    t.Field("AutomaticImage", &SettingsPage::AutomaticImage);
    t.Field("AutomaticImageB", &SettingsPage::AutomaticImageB);
    t.Field("ManualImage", &SettingsPage::ManualImage);
    t.Field("ManualImageB", &SettingsPage::ManualImageB);
    t.Field("SfxOnImage", &SettingsPage::SfxOnImage);
    t.Field("SfxOffImage", &SettingsPage::SfxOffImage);
    t.Field("SoundOnImage", &SettingsPage::SoundOnImage);
    t.Field("SoundOffImage", &SettingsPage::SoundOffImage);
    t.Field("EffectOnImage", &SettingsPage::EffectOnImage);
    t.Field("EffectOffImage", &SettingsPage::EffectOffImage);
    t.Field("VibrateeOnImage", &SettingsPage::VibrateeOnImage);
    t.Field("VibrateeOffImage", &SettingsPage::VibrateeOffImage);
    t.Field("sensitivity", &SettingsPage::sensitivity);
    t.Field("SFX_Slider", &SettingsPage::SFX_Slider);
    t.Field("Sound_Slider", &SettingsPage::Sound_Slider);
    t.Handler("SetQuality", &SettingsPage::SetQuality);
    t.Handler("SetController", &SettingsPage::SetController);
    t.Handler("SetSensitivity", &SettingsPage::SetSensitivity);
    t.Handler("VibreationSet", &SettingsPage::VibreationSet);
    t.Handler("SetGear", &SettingsPage::SetGear);
    t.Handler("SFX", &SettingsPage::SFX);
    t.Handler("Sound", &SettingsPage::Sound);
    t.Handler("ScreenEffect", &SettingsPage::ScreenEffect);
    t.Handler("Vibrate", &SettingsPage::Vibrate);
}

namespace {
constexpr float kSensorAbsent = 2.0f;
constexpr float kMusicVolumeAbsent = 0.2f;

// A slider's value from the store, writing `absent` first when the key is missing.
float StoredOr(prefs::PrefStore& store, const char* key, float absent) {
    // After this write the key exists, so a later restore reads this value even if the default
    // passed in has changed.
    if (!store.HasKey(key)) store.SetFloat(key, absent);
    return store.GetFloat(key);
}
} // namespace

// The position in the group is the option's code, so the tables passed in must list their options
// in code order. They hold member pointers rather than images, which lets one static table serve
// different instances. Images that are not set are skipped.
template <size_t N> void SettingsPage::Highlight(const Option (&group)[N], int chosen) {
    for (size_t i = 0; i < N; ++i) {
        bool current = static_cast<int>(i) == chosen;
        if (engine::Image* frame = (this->*group[i].frame).get())
            frame->color = current ? SettingColor : SettingDefultColor;
        if (engine::Image* label = (this->*group[i].label).get())
            label->color = current ? SelectColor : DefultColor;
    }
}

// Either object may be missing; the other one is still switched.
void SettingsPage::ShowSwitch(engine::Ref<engine::GameObject>& on,
                              engine::Ref<engine::GameObject>& off, bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

void SettingsPage::SetQuality(int num) {
    prefs::PrefStore& store = engine().prefs();
    if (num >= 0 && num <= 2) {
        engine().application().SetQualityLevel(num);
        store.SetInt(keys::Quality, num);
        static const Option kQuality[] = {{&SettingsPage::LowImage, &SettingsPage::LowImageB},
                                          {&SettingsPage::MedImage, &SettingsPage::MedImageB},
                                          {&SettingsPage::HighImage, &SettingsPage::HighImageB}};
        // The highlight follows the engine call and the store, so the frame drawn as current
        // matches what was just saved.
        Highlight(kQuality, num);
    } else if (num == 3) {
        // A first start goes through the normal path with 0, which also writes the key, so the
        // next restore finds it.
        if (!store.HasKey(keys::Quality)) return SetQuality(0);
        // Handed to the engine as stored, even outside 0..2, then applied once more.
        int stored = store.GetInt(keys::Quality);
        // A stored 3 would restore forever; like every value outside the modes it does nothing.
        engine().application().SetQualityLevel(stored);
        // With 1 stored the engine receives 1 twice, and the second pass also redraws the
        // highlight. With 7 stored the engine receives 7 once, SetQuality(7) matches no branch,
        // and the highlight stays as it was.
        if (stored != 3) SetQuality(stored);
    }
}

void SettingsPage::SetController(int num) {
    prefs::PrefStore& store = engine().prefs();
    if (num >= 0 && num <= 2) {
        store.SetInt(keys::Controller, num);
        static const Option kControllers[] = {
            {&SettingsPage::ButtonController, &SettingsPage::ButtonControllerB},
            {&SettingsPage::AcceController, &SettingsPage::AcceControllerB},
            {&SettingsPage::SteerController, &SettingsPage::SteerControllerB}};
        Highlight(kControllers, num);
        // Called after the store is written, so an override that reads the controller key sees the
        // new choice.
        OnControllerStored();
    } else if (num == 3) {
        // A missing key acts as 2, and the nested call then stores that 2. A stored 3 is dropped
        // because it would call this branch again without end.
        int stored = store.HasKey(keys::Controller) ? store.GetInt(keys::Controller) : 2;
        if (stored != 3) SetController(stored);
    }
}

void SettingsPage::SetSensitivity(int num) {
    prefs::PrefStore& store = engine().prefs();
    if (num == 1) {
        float stored = StoredOr(store, keys::Sensor, kSensorAbsent);
        // This branch does not call OnSensitivityStored itself; it only sets the slider from the
        // store.
        if (sensitivity) sensitivity->SetValue(stored);
    } else if (num == 0) {
        // Without a slider the stored value stays as it is, but the hook still runs.
        if (sensitivity) store.SetFloat(keys::Sensor, sensitivity->value());
        OnSensitivityStored();
    }
}

void SettingsPage::VibreationSet(int num) {
    prefs::PrefStore& store = engine().prefs();
    if (num == 0 || num == 1) {
        store.SetInt(keys::Vibratee, num);
        ShowSwitch(VibrateeOnImage, VibrateeOffImage, num == 1);
    } else if (num == 2) {
        if (store.HasKey(keys::Vibratee)) {
            int stored = store.GetInt(keys::Vibratee);
            // A stored 2 is the restore code itself and would recurse forever, so it is ignored.
            if (stored != 2) VibreationSet(stored);
            return;
        }
        // The 0 is written before the default is looked at. With a default of 1 the nested call
        // overwrites it and shows the switch as on. With no default the 0 stays in the store and
        // the switch objects are not touched, so only the next restore, which finds the key, draws
        // the switch as off.
        store.SetInt(keys::Vibratee, 0);
        if (defaults_.vibrationAbsentActsAs) VibreationSet(*defaults_.vibrationAbsentActsAs);
    }
}

void SettingsPage::SetGear(int num) {
    prefs::PrefStore& store = engine().prefs();
    if (num == 0 || num == 1) {
        store.SetInt(keys::GearSet, num);
        static const Option kGears[] = {
            {&SettingsPage::AutomaticImage, &SettingsPage::AutomaticImageB},
            {&SettingsPage::ManualImage, &SettingsPage::ManualImageB}};
        Highlight(kGears, num);
        OnGearStored(num);
    } else if (num == 2) {
        // A missing key acts as gear 0, and SetGear(0) stores it, highlights it and calls the hook
        // like a tap would.
        int stored = store.HasKey(keys::GearSet) ? store.GetInt(keys::GearSet) : 0;
        if (stored != 2) SetGear(stored);
    }
}

void SettingsPage::SFX(int num) {
    prefs::PrefStore& store = engine().prefs();
    if (num == 0 || num == 1) {
        store.SetInt(keys::Sfx, num);
        ShowSwitch(SfxOnImage, SfxOffImage, num == 1);
        // The hook takes a mute flag, the inverse of the switch: code 0 passes true and code 1
        // passes false.
        ApplySfxMute(num == 0);
    } else if (num == 2) {
        // Without a slider there is no value to report, so the stored volume is kept.
        if (!SFX_Slider) return;
        store.SetFloat(keys::SFX_Slider, SFX_Slider->value());
        ApplySfxVolume(SFX_Slider->value());
    } else if (num == 3) {
        // Unlike the music restore, nothing is written here for a missing key; the nested SFX call
        // stores the default when that is 0 or 1.
        int stored = store.HasKey(keys::Sfx) ? store.GetInt(keys::Sfx) : defaults_.sfxAbsentActsAs;
        if (stored != 3) SFX(stored);
        // The volume key is filled even when the page has no slider.
        float volume = StoredOr(store, keys::SFX_Slider, defaults_.sfxVolumeAbsent);
        if (SFX_Slider) {
            SFX_Slider->SetValue(volume);
            // Reads the value back from the slider instead of using volume, so the sources get
            // what the slider really holds after SetValue.
            ApplySfxVolume(SFX_Slider->value());
        }
    }
}

void SettingsPage::Sound(int num) {
    prefs::PrefStore& store = engine().prefs();
    if (num == 0 || num == 1) {
        store.SetInt(keys::Sound, num);
        ShowSwitch(SoundOnImage, SoundOffImage, num == 1);
        // Code 0 mutes and code 1 unmutes the source that MusicSource() returns.
        ApplyMusic(num == 0);
    } else if (num == 2) {
        if (!Sound_Slider) return;
        store.SetFloat(keys::Sound_Slider, Sound_Slider->value());
        ApplyMusicVolume(Sound_Slider->value());
    } else if (num == 3) {
        if (store.HasKey(keys::Sound)) {
            int stored = store.GetInt(keys::Sound);
            if (stored != 3) Sound(stored);
        } else {
            // The 0 is only a first entry: with a default of 1, Sound(1) replaces it at once and
            // the store ends at 1; with a default of 0 it stays 0.
            store.SetInt(keys::Sound, 0);
            Sound(defaults_.musicAbsentActsAs);
        }
        float volume = StoredOr(store, keys::Sound_Slider, kMusicVolumeAbsent);
        if (Sound_Slider) {
            // The slider is set before the volume is applied, because the next line takes the
            // volume from the slider.
            Sound_Slider->SetValue(volume);
            ApplyMusicVolume(Sound_Slider->value());
        }
    }
}

void SettingsPage::ScreenEffect(int num) {
    prefs::PrefStore& store = engine().prefs();
    if (num == 0 || num == 1) {
        store.SetInt(keys::Effect, num);
        ShowSwitch(EffectOnImage, EffectOffImage, num == 1);
    } else if (num == 2) {
        // With nothing stored the switch keeps its scene state.
        if (!store.HasKey(keys::Effect)) return store.SetInt(keys::Effect, 0);
        // On a second start the key holds the 0 written by the first, so ScreenEffect(0) runs and
        // shows the switch as off.
        int stored = store.GetInt(keys::Effect);
        if (stored != 2) ScreenEffect(stored);
    }
}

void SettingsPage::Vibrate(int64_t Value) {
    engine().Service<android::Vibrator>().Vibrate(Value);
}

// Asks MusicSource() on each call, so the source may be assigned late. A page whose MusicSource()
// returns null still stores and draws the switch but has nothing to mute.
void SettingsPage::ApplyMusic(bool muted) {
    if (engine::AudioSource* music = MusicSource()) music->mute = muted;
}

void SettingsPage::ApplyMusicVolume(float volume) {
    if (engine::AudioSource* music = MusicSource()) music->volume = volume;
}

} // namespace kestrion
