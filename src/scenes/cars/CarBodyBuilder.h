// Turns a car recipe and the car's sizes into its body meshes (paint, glass, trim, lamps) and
// the places where the body kit, plates and flag attach.
//
// The body frame: metres, ground at y = 0 with the car at rest, the body's middle at z = 0,
// front toward +z. The wheels' axles sit at +-wheelBase / 2 + axleShift.
#pragma once

#include "platform/render/Mesh.h"
#include "scenes/cars/CarCatalog.h"
#include "scenes/cars/CarModels.h"

#include <memory>

namespace scenes {

struct CarBodyMeshes {
    std::shared_ptr<engine::Mesh> paint, glass, trim, lamp;
};

// Where the parts that are not body go, in the body frame.
struct CarAnchors {
    float width = 0, length = 0, height = 0, floorHeight = 0;
    engine::Vector3 frontBumper, rearBumper; // middle of the bumper's face on the body
    engine::Vector3 frontPlate, rearPlate;
    engine::Vector3 flagFoot;
    float grilleFaceZ = 0; // the front face where the grille sits
    // Running boards: along each side at the floor, between the wheel openings.
    float skirtHalfWidth = 0, skirtFront = 0, skirtRear = 0;
    RoofSpot roof; // in metres here
    float frontAxle = 0, rearAxle = 0;

    // Recipe units to the body frame, for parts placed the way recipes place theirs.
    float Y(float share) const { return floorHeight + share * (height - floorHeight); }
    engine::Vector3 At(engine::Vector3 share) const {
        return {share.x * width / 2, Y(share.y), share.z * length / 2};
    }
};

struct CarBody {
    CarBodyMeshes meshes;
    CarAnchors anchors;
};

CarBody BuildCarBody(const CarRecipe& recipe, const CarEntry& car);

} // namespace scenes
