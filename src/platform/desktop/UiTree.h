// The interface tree and its ray cast (platform/ui/UiRaycast.h) under the names the window's
// painter and pointer use.
#pragma once

#include "platform/ui/UiRaycast.h"

namespace desktop {

using engine::BlocksPointer;
using engine::CollectUi;
using engine::FindInParents;
using engine::HitTest;
using engine::UiNode;

} // namespace desktop
