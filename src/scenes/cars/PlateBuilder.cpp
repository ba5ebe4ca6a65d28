// Plate layout: the plate reads left to right as first group, letter, second group and, in its
// own box under the word for the country, the city code.
#include "scenes/cars/PlateBuilder.h"

#include "scenes/cars/CarShapes.h"
#include "scenes/cars/CarTones.h"

#include <string>

namespace scenes {

using engine::GameObject;
using engine::TextMesh;
using engine::Vector3;

namespace {

constexpr float kPlateWidthM = 0.52f, kPlateHeightM = 0.115f;
// Plates read from their -z side, as 3D texts do, so the rear plate keeps the car's turn and
// the front one is turned round to face forward.
constexpr float kTextZ = -0.008f; // in front of the plate's face
constexpr float kDigitSize = 0.08f, kCitySize = 0.07f, kLabelSize = 0.028f;
// The country's name, shaped, as plates carry it above the city code.
constexpr const char* kCountryLabel = "ﻥﺍﺮﯾﺍ";
constexpr const char* kStockLetter = "ﺏ";

struct PlateTexts {
    std::string num, letter, num2, city;
};

struct BuiltPlate {
    GameObject* plate;
    TextMesh *num, *letter, *num2, *city;
};

TextMesh& Text(GameObject& plate, const char* name, const std::string& text, Vector3 at,
               float size) {
    GameObject& go = plate.CreateChild(name);
    go.transform().SetLocalPosition(at);
    auto& mesh = go.AddComponent<TextMesh>();
    mesh.text = text;
    mesh.characterSize = size;
    mesh.color = engine::Color::Black();
    return mesh;
}

// One plate at `at` on the model.
BuiltPlate Plate(GameObject& parent, const char* name, Vector3 at, bool rear,
                 const std::shared_ptr<engine::Mesh>& mesh,
                 const std::shared_ptr<engine::Material>& material, const PlateTexts& texts) {
    GameObject& plate = parent.CreateChild(name);
    plate.transform().SetLocalPosition(at);
    if (!rear) plate.transform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    auto& renderer = plate.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetMaterial(material);
    BuiltPlate out;
    out.plate = &plate;
    // Apart enough that the letter stands clear of both groups.
    out.num = &Text(plate, "Num", texts.num, {-0.163f, 0, kTextZ}, kDigitSize);
    out.letter = &Text(plate, "Char", texts.letter, {-0.08f, 0, kTextZ}, kDigitSize);
    out.num2 = &Text(plate, "Num2", texts.num2, {0.038f, 0, kTextZ}, kDigitSize);
    out.city = &Text(plate, "City", texts.city, {0.195f, -0.014f, kTextZ}, kCitySize);
    Text(plate, "Country", kCountryLabel, {0.195f, 0.038f, kTextZ}, kLabelSize);
    return out;
}

} // namespace

std::shared_ptr<engine::Mesh> MakePlateMesh() {
    using namespace carshapes;
    auto mesh = NewMesh("Plate");
    Box(*mesh, {0, 0, 0}, {kPlateWidthM, kPlateHeightM, 0.01f}, tones::kWhite);
    Box(*mesh, {-0.2375f, 0, -0.0055f}, {0.045f, kPlateHeightM, 0.002f}, tones::kPlateBlue, {},
        kNegZ);
    Box(*mesh, {0.135f, 0, -0.0055f}, {0.004f, kPlateHeightM * 0.86f, 0.002f}, tones::kBlack, {},
        kNegZ);
    Box(*mesh, {0, 0, 0.003f}, {kPlateWidthM + 0.02f, kPlateHeightM + 0.02f, 0.006f},
        tones::kBlack);
    Finish(*mesh);
    return mesh;
}

CarPlates BuildPlates(GameObject& model, const CarAnchors& anchors,
                      const std::shared_ptr<engine::Mesh>& plateMesh,
                      const std::shared_ptr<engine::Material>& plateMaterial, int carId) {
    // Stock numbers: digits 1 to 9 only, like the plate editor's, different per car.
    auto digit = [](int n) { return std::to_string(1 + (n % 9 + 9) % 9); };
    PlateTexts stock{digit(carId + 1) + digit(carId * 5 + 2), kStockLetter,
                     digit(carId * 3 + 4) + digit(carId + 7) + digit(carId * 7 + 1),
                     digit(carId * 2 + 3) + digit(carId + 5)};
    CarPlates plates;
    GameObject& stockPlates = model.CreateChild("DefaultPelak");
    Plate(stockPlates, "Front", anchors.frontPlate, false, plateMesh, plateMaterial, stock);
    Plate(stockPlates, "Rear", anchors.rearPlate, true, plateMesh, plateMaterial, stock);
    plates.DefaultPelak = stockPlates;

    GameObject& holder = model.CreateChild("CustomPlates");
    BuiltPlate front =
        Plate(holder, "FrontPelak", anchors.frontPlate, false, plateMesh, plateMaterial, stock);
    BuiltPlate rear =
        Plate(holder, "RearPelak", anchors.rearPlate, true, plateMesh, plateMaterial, stock);
    front.plate->SetActive(false);
    rear.plate->SetActive(false);
    plates.FrontPelak = front.plate;
    plates.RearPelak = rear.plate;
    plates.FrontCity = front.city, plates.FrontNum = front.num, plates.FrontNum2 = front.num2;
    plates.FrontChar = front.letter;
    plates.RearCity = rear.city, plates.RearNum = rear.num, plates.RearNum2 = rear.num2;
    plates.RearChar = rear.letter;
    return plates;
}

} // namespace scenes
