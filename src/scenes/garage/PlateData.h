// The plate editor's numbers and texts from the "plates" entry of assets/garage.json: the
// price, the letters of the letter keypad, the on-screen plate's first texts, the cursor
// position of each slot (0 at the plate's left edge, 1 at its right) and the key highlight.
#pragma once

#include "platform/engine/Math.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace scenes {

struct PlateData {
    int price = 0;
    std::vector<std::string> letters;
    std::vector<std::string> slots;    // eight first texts, slot by slot
    std::vector<float> slidePositions; // eight cursor positions, slot by slot
    engine::Color highlight{0.95f, 0.56f, 0.12f, 1};
    std::map<std::string, std::string> texts;

    const std::string& Text(const std::string& name) const;
};

// Missing or malformed entries are logged and keep workable defaults.
PlateData LoadPlateData(engine::Engine& engine);

} // namespace scenes
