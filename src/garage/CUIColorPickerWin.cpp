// Registration of the window tint picker.
#include "garage/CUIColorPickerWin.h"

namespace kestrion {

KES_REFLECT(CUIColorPickerWin) {}

} // namespace kestrion
