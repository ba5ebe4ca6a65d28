// Registration of the body and rim paint picker.
#include "garage/CUIColorPicker.h"

namespace kestrion {

KES_REFLECT(CUIColorPicker) {}

} // namespace kestrion
