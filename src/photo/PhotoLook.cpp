// The shared photo look controls.
#include "photo/PhotoLook.h"

namespace kestrion {

// Applies the photo look by writing one property per function on an object the caller owns; a null
// pointer leaves everything unchanged, so panels may lack some controls.
void SetPhotoFilter(engine::ColorGrading* effect,
                    const std::vector<std::shared_ptr<engine::Texture2D>>& filters, int id) {
    if (!effect || id < 0 || id >= static_cast<int>(filters.size())) return;
    effect->lookupTexture = filters[id];
}

void SetDarkBorder(engine::Image* border, const engine::Slider* slider) {
    if (border && slider) border->color.a = slider->value();
}

// The slider runs opposite to the blend: 0.25 on the slider gives a blend of 0.75.
void SetPhotoBlend(engine::ColorGrading* effect, const engine::Slider* slider) {
    if (effect && slider) effect->blend = 1.f - slider->value();
}

} // namespace kestrion
