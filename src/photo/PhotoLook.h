// The look controls both photo panels share (the garage's and the pause menu's): the filter,
// the dark border's strength and the colour-grading blend.
#pragma once

#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <memory>
#include <vector>

namespace kestrion {

// The effect's lookup texture becomes filters[id]; an id outside the list changes nothing.
void SetPhotoFilter(engine::ColorGrading* effect,
                    const std::vector<std::shared_ptr<engine::Texture2D>>& filters, int id);
// The border keeps its red, green and blue and takes the slider's value as alpha.
void SetDarkBorder(engine::Image* border, const engine::Slider* slider);
// The blend amount is 1 - the slider's value.
void SetPhotoBlend(engine::ColorGrading* effect, const engine::Slider* slider);

} // namespace kestrion
