// Right-to-left text for display: logical-order Persian in, Arabic presentation forms in visual
// order out, the form every player text of the game is stored in. Used for texts that arrive at
// run time (advert titles); left-to-right runs such as numbers keep their order.
#pragma once

#include <string>
#include <string_view>

namespace text {

std::string ShapeForDisplay(std::string_view logicalUtf8);

} // namespace text
