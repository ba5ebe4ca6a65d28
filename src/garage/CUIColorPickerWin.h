// The window tint picker: edits the glass's "_DiffuseColor" and nothing more.
#pragma once

#include "garage/HsvColorPicker.h"

namespace kestrion {

class CUIColorPickerWin : public HsvColorPicker {
    KES_COMPONENT(CUIColorPickerWin, HsvColorPicker)

public:
    CUIColorPickerWin() : HsvColorPicker("_DiffuseColor", false) {}
};

} // namespace kestrion
