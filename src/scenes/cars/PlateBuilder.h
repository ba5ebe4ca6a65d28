// Number plates: the stock plates (front and rear under one object) and the two custom plates,
// each with the four 3D texts the plate editor writes (first group, letter, second group, city
// code). One plate mesh serves every car.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/cars/CarBodyBuilder.h"

#include <memory>

namespace scenes {

struct CarPlates {
    engine::Ref<engine::GameObject> DefaultPelak, FrontPelak, RearPelak;
    engine::Ref<engine::TextMesh> FrontCity, FrontNum, FrontNum2, FrontChar;
    engine::Ref<engine::TextMesh> RearCity, RearNum, RearNum2, RearChar;
};

// A plate facing -z (where 3D texts read), centred on its origin: white, with the blue band
// and the city box line.
std::shared_ptr<engine::Mesh> MakePlateMesh();

// The stock plate is shown, the custom ones hidden; the stock number follows from the car id.
CarPlates BuildPlates(engine::GameObject& model, const CarAnchors& anchors,
                      const std::shared_ptr<engine::Mesh>& plateMesh,
                      const std::shared_ptr<engine::Material>& plateMaterial, int carId);

} // namespace scenes
