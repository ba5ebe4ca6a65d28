// Building one car model: materials first (the record's materials are the ones the meshes draw
// with, so a recolour shows), then the body and its parts in the body frame under "Model", the
// vehicle kit's parts at the root, and the rig record pointing at all of it.
#include "scenes/cars/CarFactory.h"

#include "foundation/CarSportiManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarAssembly.h"
#include "platform/vehicle/VehicleCamera.h"
#include "scenes/cars/CarBodyBuilder.h"
#include "scenes/cars/CarBodyKit.h"
#include "scenes/cars/CarEyePoint.h"
#include "scenes/cars/CarFlag.h"
#include "scenes/cars/CarLooks.h"
#include "scenes/cars/CarModels.h"
#include "scenes/cars/CarParts.h"
#include "scenes/cars/CarShapes.h"
#include "scenes/cars/CarSpecialItems.h"
#include "scenes/cars/PlateBuilder.h"

#include <algorithm>
#include <cstdio>

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vector3;

namespace {

constexpr float kGravity = 9.81f;
constexpr float kFactoryReflection = 0.5f; // what the paint shop shows when nothing is stored
constexpr Color kWindowTint{0.14f, 0.17f, 0.2f, 0.62f};
constexpr Color kWindowReflection{1, 1, 1, 0.5f};
constexpr Color kTyreColour{0.16f, 0.16f, 0.16f, 1};

std::shared_ptr<Material> Paint(const std::string& name, Color colour) {
    auto m = std::make_shared<Material>(name, "Paint");
    m->SetColor("_BaseColor", colour);
    m->SetFloat("_ReflectionColor", kFactoryReflection);
    return m;
}

struct CarMaterials {
    std::shared_ptr<Material> bodyDefault, body, rimDefault, rim, window, flag, tyre;
};

CarMaterials MakeMaterials(const std::string& car, const CarEntry& entry) {
    CarMaterials m;
    m.bodyDefault = Paint(car + " BodyDefault", entry.bodyColor);
    m.body = m.bodyDefault->Clone(car + " Body");
    m.rimDefault = Paint(car + " RimDefault", entry.rimColor);
    m.rim = m.rimDefault->Clone(car + " Rim");
    m.window = std::make_shared<Material>(car + " Window", "Glass");
    m.window->SetColor("_DiffuseColor", kWindowTint);
    m.window->SetColor("_BaseColor", kWindowReflection);
    m.flag = std::make_shared<Material>(car + " Flag", "Lit");
    m.tyre = std::make_shared<Material>(car + " Tyre", "Lit");
    m.tyre->SetColor("_BaseColor", kTyreColour);
    return m;
}

// The kit's layout from the body: the chassis box, the centre of mass, and mounts high enough
// that the wheels touch the ground with the car at rest on its springs.
void FitLayout(vehicle::CarTuning& t, const CarBodySize& s) {
    float rest = t.suspensionDistance * (1 - engine::mathf::Clamp01(t.targetPosition));
    float sag = t.massKg * kGravity / (4 * std::max(t.spring, 1.f));
    t.mountHeight = t.wheelRadius + std::max(rest - sag, 0.02f);
    float bodyHeight = s.height - s.floorHeight;
    t.chassisSize = {s.width * 0.94f, bodyHeight * 0.9f, s.length * 0.94f};
    // Low, as arcade off-roaders are: they lean in bends but stay on their wheels.
    t.centerOfMass = {0, std::min(s.floorHeight + 0.1f, t.wheelRadius + 0.15f), 0};
}

void Renderer(GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<Material> material) {
    if (!mesh || mesh->triangles.empty()) return;
    carshapes::AddRenderer(parent.CreateChild(name), std::move(mesh), std::move(material));
}

void RecordMaterials(kestrion::CarSportiManager& record, const CarMaterials& m) {
    record.CarBodyDefault = m.bodyDefault;
    record.CarBody = m.body;
    record.RimColor = m.rim;
    record.RimColorDefault = m.rimDefault;
    record.FlagMaterial = m.flag;
    record.WindowColor = m.window;
}

void RecordKit(kestrion::CarSportiManager& record, CarKit kit) {
    record.FrontBumpers = std::move(kit.FrontBumpers);
    record.RearBumpers = std::move(kit.RearBumpers);
    record.SideSkirt = std::move(kit.SideSkirt);
    record.RoofBox = std::move(kit.RoofBox);
    record.LightBar = std::move(kit.LightBar);
}

void RecordPlates(kestrion::CarSportiManager& record, const CarPlates& plates) {
    record.DefaultPelak = plates.DefaultPelak;
    record.FrontPelak = plates.FrontPelak;
    record.RearPelak = plates.RearPelak;
    record.FrontCity = plates.FrontCity, record.FrontNum = plates.FrontNum;
    record.FrontNum2 = plates.FrontNum2, record.FrontChar = plates.FrontChar;
    record.RearCity = plates.RearCity, record.RearNum = plates.RearNum;
    record.RearNum2 = plates.RearNum2, record.RearChar = plates.RearChar;
}

// The tyre and rim sets on the kit's four visual wheels, in the record's order (FL, FR, RL, RR).
void FitWheels(kestrion::CarSportiManager& record, const vehicle::CarAssembly& assembly,
               const vehicle::CarTuning& tuning, const WheelLook& look, WheelLibrary& library) {
    std::vector<engine::Ref<GameObject>>* rimSets[kRimStyleCount] = {
        &record.Rim1,  &record.Rim2,  &record.Rim3,  &record.Rim4, &record.Rim5,
        &record.Rim6,  &record.Rim7,  &record.Rim8,  &record.Rim9, &record.Rim10,
        &record.Rim11, &record.Rim12, &record.Rim13, &record.Rim14};
    for (int slot = 0; slot < 4; ++slot) {
        GameObject& wheel = assembly.wheelModels[slot]->gameObject();
        bool left = slot % 2 == 0;
        bool front = slot < 2;
        // Where the kit will pose it at rest, so the model looks right before it first drives.
        wheel.transform().SetLocalPosition({(left ? -0.5f : 0.5f) * tuning.trackWidth,
                                            tuning.wheelRadius,
                                            (front ? 0.5f : -0.5f) * tuning.wheelBase});
        std::vector<GameObject*> rims = DressWheel(wheel, left, look, library);
        for (int style = 0; style < kRimStyleCount; ++style)
            rimSets[style]->emplace_back(rims[static_cast<size_t>(style)]);
        (front ? record.FrontWheel : record.RearWheel).emplace_back(wheel);
    }
}

} // namespace

CarFactory::CarFactory(engine::Engine& engine)
    : engine_(engine), catalog_(LoadCarCatalog(engine)), plate_(MakePlateMesh()),
      trim_(std::make_shared<Material>("CarTrim", "Lit")),
      lamp_(std::make_shared<Material>("CarLamps", "Unlit")), looks_(engine.Service<CarLooks>()) {
    trim_->SetFloat("_ReflectionColor", 0.05f);
}

GameObject& CarFactory::Build(GameObject& container, int carId) {
    char name[8];
    std::snprintf(name, sizeof name, "Car%02d", carId);
    CarEntry entry;
    if (carId >= 0 && carId < static_cast<int>(catalog_.size()))
        entry = catalog_[static_cast<size_t>(carId)];
    else
        engine_.log().Error(std::string("cars.json has no car ") + std::to_string(carId));
    const CarRecipe* recipe = FindCarRecipe(entry.body);
    if (!recipe) {
        engine_.log().Error("No car model named '" + entry.body + "'");
        recipe = &CarRecipes().front();
    }

    GameObject& car = container.CreateChild(name);
    // The level and free-roam controllers find the one active model by this tag.
    car.tag = "PlayerCar";
    auto& record = car.AddComponent<kestrion::CarSportiManager>();
    CarMaterials m = MakeMaterials(name, entry);
    RecordMaterials(record, m);
    record.SteerAngle = entry.SteerAngle;

    // The body in its own frame, which puts the middle between the axles at the root.
    CarBody body = BuildCarBody(*recipe, entry);
    const CarAnchors& anchors = body.anchors;
    GameObject& model = car.CreateChild(kModelName);
    model.transform().SetLocalPosition({0, 0, -entry.size.axleShift});
    Renderer(model, kBodyPaintName, body.meshes.paint, m.body);
    Renderer(model, "Windows", body.meshes.glass, m.window);
    Renderer(model, "Trim", body.meshes.trim, trim_);
    Renderer(model, "Lamps", body.meshes.lamp, lamp_);
    KitMaterials kitMaterials{m.body, trim_, lamp_, m.window};
    SpecialItemsBuilt specials = BuildSpecialItems(model, *recipe, entry, anchors, kitMaterials);
    RecordKit(record, BuildBodyKit(model, *recipe, anchors, kit_, kitMaterials,
                                   specials.lightBarRig, specials.lightBarAt));
    FitStoredBodyKit(engine_, carId, record, model);
    RecordPlates(record, BuildPlates(model, anchors, plate_, trim_, carId));
    GameObject& flag = BuildCarFlag(model, anchors.flagFoot, m.flag, trim_);

    // The vehicle kit's parts: body, controller, wheel colliders and the visual wheels it poses.
    vehicle::CarTuning tuning = entry.tuning;
    FitLayout(tuning, entry.size);
    vehicle::CarAssembly assembly = vehicle::AssembleCar(car, tuning);
    float bodyHeight = entry.size.height - entry.size.floorHeight;
    assembly.chassis->GetComponent<engine::BoxCollider>()->SetCenter(
        {0, entry.size.floorHeight + bodyHeight / 2, -entry.size.axleShift});
    record.FrontWheelCol = assembly.wheels[0];
    record.RearWheelCol = assembly.wheels[2];
    GameObject& eye = car.CreateChild(vehicle::VehicleCamera::kEyePointName);
    eye.transform().SetLocalPosition(CarEyePoint(*recipe, anchors) -
                                     Vector3{0, 0, entry.size.axleShift});
    WheelLook look{tuning.wheelRadius, tuning.wheelWidth, entry.size.rimRadius, m.tyre, m.rim};
    FitWheels(record, assembly, tuning, look, wheels_);
    engine::Transform* paint = model.transform().Find(kBodyPaintName);
    FitStoredLooks(engine_, carId, looks_,
                   {paint ? &paint->gameObject() : nullptr, m.tyre, m.flag, &flag});
    return car;
}

GameObject& BuildCarContainer(engine::Scene& scene) {
    GameObject& container = scene.CreateObject("Cars");
    container.tag = "Cars";
    // Hidden while it fills, so no car joins the physics world only to leave it again.
    container.SetActive(false);
    CarFactory factory(scene.engine());
    for (int id = 0; id < kCarCount; ++id)
        factory.Build(container, id).SetActive(id == 0);
    return container;
}

GameObject& BuildCar(GameObject& container, int carId) {
    CarFactory factory(container.engine());
    return factory.Build(container, carId);
}

} // namespace scenes
