// The eight player settings as the main menu and the in-level pause menu both edit them: the
// same handlers under the same names, each storing at once and redrawing its controls. The two
// copies differ in what a restore stores for an absent key and in what they apply besides
// storing; the hooks below carry those differences.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <cstdint>
#include <optional>

namespace engine {
class AudioSource;
}

namespace kestrion {

// What a restore does when a key is absent, where the two copies differ.
struct SettingsDefaults {
    std::optional<int> vibrationAbsentActsAs; // after storing 0; none: stop there
    int sfxAbsentActsAs = 1;
    float sfxVolumeAbsent = 0.5f;
    int musicAbsentActsAs = 1; // after storing 0
};

class SettingsPage : public engine::Component {
    KES_COMPONENT(SettingsPage, engine::Component)

public:
    engine::Color SelectColor, DefultColor, SettingColor, SettingDefultColor;

    // Option groups: a frame image and a label image per option.
    engine::Ref<engine::Image> LowImage, LowImageB, MedImage, MedImageB, HighImage, HighImageB;
    engine::Ref<engine::Image> ButtonController, ButtonControllerB, AcceController, AcceControllerB,
        SteerController, SteerControllerB;
    engine::Ref<engine::Image> AutomaticImage, AutomaticImageB, ManualImage, ManualImageB;

    // Switches: exactly one of each pair is active.
    engine::Ref<engine::GameObject> SfxOnImage, SfxOffImage, SoundOnImage, SoundOffImage;
    engine::Ref<engine::GameObject> EffectOnImage, EffectOffImage, VibrateeOnImage,
        VibrateeOffImage;

    engine::Ref<engine::Slider> sensitivity, SFX_Slider, Sound_Slider;

    void SetQuality(int num);     // 0 low, 1 medium, 2 high, 3 restore
    void SetController(int num);  // 0 buttons, 1 tilt, 2 steering wheel, 3 restore
    void SetSensitivity(int num); // 0 slider changed, 1 restore
    void VibreationSet(int num);  // 0 off, 1 on, 2 restore
    void SetGear(int num);        // 0 automatic, 1 manual, 2 restore
    void SFX(int num);            // 0 off, 1 on, 2 slider changed, 3 restore
    void Sound(int num);          // 0 off, 1 on, 2 slider changed, 3 restore
    void ScreenEffect(int num);   // 0 off, 1 on, 2 restore
    void Vibrate(int64_t Value);  // milliseconds

protected:
    explicit SettingsPage(SettingsDefaults defaults) : defaults_(defaults) {}

    // What a copy applies besides storing.
    virtual void OnControllerStored() {}
    virtual void OnSensitivityStored() {}
    virtual void OnGearStored(int /*gear*/) {}
    virtual void ApplySfxMute(bool /*muted*/) {}
    virtual void ApplySfxVolume(float /*volume*/) {}
    virtual engine::AudioSource* MusicSource() const { return nullptr; }

private:
    struct Option {
        engine::Ref<engine::Image> SettingsPage::*frame;
        engine::Ref<engine::Image> SettingsPage::*label;
    };
    template <size_t N> void Highlight(const Option (&group)[N], int chosen);
    void ShowSwitch(engine::Ref<engine::GameObject>& on, engine::Ref<engine::GameObject>& off,
                    bool isOn);
    void ApplyMusic(bool muted);
    void ApplyMusicVolume(float volume);

    SettingsDefaults defaults_;
};

} // namespace kestrion
