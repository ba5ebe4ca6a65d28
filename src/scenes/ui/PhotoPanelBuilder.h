// A photo panel over the whole screen: the dark border, the filter buttons, the dark-border and
// blend sliders (and the steering slider in the garage), the shutter, the back button, the game
// logo shown only in the picture, the preview with save, delete and share, and the message box;
// its ScreenShotManager wired to all of them. The host component (the garage's menu or the
// pause menu) offers the handlers PhotoGraphiManager and Photographi the controls call.
#pragma once

#include "photo/ScreenShotManager.h"
#include "platform/ui/Slider.h"
#include "scenes/SceneArt.h"
#include "scenes/menu/MenuData.h"

namespace scenes {

struct PhotoPanel {
    engine::GameObject& root;
    kestrion::ScreenShotManager& shots;
    engine::Slider &darkSlider, &blendSlider;
    engine::Slider* steerSlider; // only in the garage
    engine::Image& darkBorder;
};

// `inGarage`: with the steering slider and a close button on the preview (host mode 3).
PhotoPanel BuildPhotoPanel(engine::GameObject& parent, const SceneArt& art, const MenuData& data,
                           engine::Component& host, bool inGarage);

} // namespace scenes
