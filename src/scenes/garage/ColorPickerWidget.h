// The paint picker's widget: a saturation/value square and a hue bar, each with its knob, and
// the swatch below them, laid out in proportion to the place given. The caller adds the picker
// component (body, rim or window) to the returned root.
#pragma once

#include "scenes/ui/UiKit.h"

#include <string>

namespace scenes::garage {

engine::GameObject& ColorPickerWidget(engine::GameObject& parent, std::string name,
                                      ui::Place place);

} // namespace scenes::garage
