// The garage's numbers and texts from assets/garage.json: stage prices and percentages, the
// wheel prices and slider ranges, the camera's limits, the tab tints, the showroom colours and
// the interface's labels. Car prices, names and steering stages are the car catalogue's.
#pragma once

#include "platform/engine/Math.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace scenes {

struct SliderRange {
    float minValue = 0, maxValue = 1;
};

struct GarageCamera {
    float xSpeed = 20, ySpeed = 20, yMinLimit = -90, yMaxLimit = 90;
    float distanceMin = 10, distanceMax = 10, GlobalDistance = 5, ZoomSpeed = 1, smoothTime = 2;
    float pitch = 15, yaw = 200; // where the rig starts, degrees
};

struct GarageData {
    std::vector<int> enginePrices, engineLevels, brakePrices, steerPrices, rimPrices;
    int suspensionPrice = 0, widthPrice = 0;
    SliderRange suspension, width{1, 1.5f};
    GarageCamera camera;
    engine::Color selectTab = engine::Color::White(), defaultTab = engine::Color::White();
    engine::Color floor, wall, ring, sky;
    std::map<std::string, std::string> texts;

    const std::string& Text(const std::string& name) const;
};

// Missing or malformed entries are logged and keep the defaults above.
GarageData LoadGarageData(engine::Engine& engine);

} // namespace scenes
