// The body and rim paint picker: edits "_BaseColor" and lets the garage bring car 10's special
// cabin along after every colour.
#pragma once

#include "garage/HsvColorPicker.h"

namespace kestrion {

class CUIColorPicker : public HsvColorPicker {
    KES_COMPONENT(CUIColorPicker, HsvColorPicker)

public:
    CUIColorPicker() : HsvColorPicker("_BaseColor", true) {}
};

} // namespace kestrion
