// Stand-in car models: a box body and cabin on the vehicle kit's driving parts, with every part
// the rig record lists.
#include "scenes/CarFactory.h"

#include "foundation/CarSportiManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarAssembly.h"

#include <cstdio>

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

std::shared_ptr<engine::Mesh> BoxMesh(Vector3 size) {
    auto mesh = std::make_shared<engine::Mesh>("Box");
    // Half the size, as the corners are worked out on a cube from -1 to 1 and then scaled. The
    // faces don't share vertices, because a corner needs a different normal on each of its three
    // faces: 24 vertices and 36 indices in total.
    Vector3 h = size * 0.5f;
    const Vector3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const Vector3& n : normals) {
        // Two axes across the face with u x v = n, so the triangles wind outwards.
        Vector3 u = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        // For n = (1, 0, 0), u is (0, 1, 0) and v becomes (0, 0, 1), so u x v is n again. The y
        // faces need another u, since the cross product of parallel vectors is zero.
        Vector3 v = Vector3::Cross(n, u);
        // Must be read before the four corners are added, so that the indices 0 to 3 below refer
        // to this face.
        auto base = static_cast<uint32_t>(mesh->vertices.size());
        for (auto [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
            Vector3 p = n + u * a + v * b;
            // For a body of {1.8, 0.6, 4}, the corner (1, -1, -1) becomes (0.9, -0.3, -2).
            mesh->vertices.push_back({p.x * h.x, p.y * h.y, p.z * h.z});
            mesh->normals.push_back(n);
            mesh->uvs.push_back({(a + 1) / 2, (b + 1) / 2});
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            mesh->triangles.push_back(base + i);
    }
    mesh->RecalculateBounds();
    return mesh;
}

GameObject& Part(GameObject& parent, std::string name, Vector3 position, Vector3 size,
                 std::shared_ptr<engine::Material> material) {
    GameObject& go = parent.CreateChild(std::move(name));
    go.transform().SetLocalPosition(position);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.mesh = BoxMesh(size);
    renderer.SetMaterial(std::move(material));
    return go;
}

// Variants of one body-kit slot, the first one shown.
std::vector<engine::Ref<GameObject>> Variants(GameObject& car, const char* slot, int count) {
    GameObject& holder = car.CreateChild(slot);
    std::vector<engine::Ref<GameObject>> out;
    for (int i = 0; i < count; ++i) {
        GameObject& variant = holder.CreateChild(std::string(slot) + std::to_string(i));
        // The variants are empty objects without meshes, there so that the record's lists have
        // something to switch. As in the body kit, the position in the list is the variant number.
        variant.SetActive(i == 0);
        out.emplace_back(variant);
    }
    return out;
}

engine::TextMesh& PlateText(GameObject& plate, const char* name, const char* text) {
    auto& mesh = plate.CreateChild(name).AddComponent<engine::TextMesh>();
    mesh.text = text;
    return mesh;
}

Color BodyColour(int carId) {
    // Hues spread round the wheel so the fifteen cars tell apart.
    float h = static_cast<float>(carId) / kCarCount * 6.f;
    // With fifteen cars, h grows by 0.4 per car. Car 4 has h = 1.6: sector 1 with f = 0.6 and q =
    // 0.4, which gives red 0.55, green 1 and blue 0.25.
    int sector = static_cast<int>(h) % 6;
    float f = h - static_cast<int>(h);
    float q = 1 - f, s = 0.75f, lo = 1 - s;
    // Maps 0..1 to 0.25..1, so no channel drops to zero and the colours stay a little muted.
    auto mix = [&](float x) { return lo + s * x; };
    switch (sector) {
    case 0:
        return {mix(1), mix(f), mix(0), 1};
    case 1:
        return {mix(q), mix(1), mix(0), 1};
    case 2:
        return {mix(0), mix(1), mix(f), 1};
    case 3:
        return {mix(0), mix(q), mix(1), 1};
    case 4:
        return {mix(f), mix(0), mix(1), 1};
    default:
        return {mix(1), mix(0), mix(q), 1};
    }
}

} // namespace

GameObject& BuildCarContainer(engine::Scene& scene) {
    GameObject& container = scene.CreateObject("Cars");
    container.tag = "Cars";
    for (int id = 0; id < kCarCount; ++id)
        BuildCar(container, id).SetActive(id == 0);
    // Car 0 is the active one among its siblings, but nothing shows until the container itself is
    // activated.
    container.SetActive(false);
    return container;
}

GameObject& BuildCar(GameObject& container, int carId) {
    // Room for "Car", up to four digits and the terminator; snprintf cuts off anything longer.
    char name[8];
    std::snprintf(name, sizeof name, "Car%02d", carId);
    GameObject& car = container.CreateChild(name);
    // The level and free-roam controllers find the one active model by this tag.
    car.tag = "PlayerCar";
    auto& record = car.AddComponent<kestrion::CarSportiManager>();

    // Makes a new material on each call, named after the car, such as "Car03Body". Cars therefore
    // don't share materials, and painting one leaves the others alone.
    auto paint = [&](const char* materialName, const char* shader, Color c) {
        auto m = std::make_shared<engine::Material>(std::string(name) + materialName, shader);
        m->SetColor("_BaseColor", c);
        m->SetFloat("_ReflectionColor", 0.5f);
        return m;
    };
    // The default and the current paint are two materials with equal colours, so changing CarBody
    // leaves the original colour available. The rims are handled alike.
    record.CarBodyDefault = paint("BodyDefault", "Paint", BodyColour(carId));
    record.CarBody = paint("Body", "Paint", BodyColour(carId));
    record.RimColor = paint("Rim", "Paint", {0.75f, 0.75f, 0.78f, 1});
    record.RimColorDefault = paint("RimDefault", "Paint", {0.75f, 0.75f, 0.78f, 1});
    record.FlagMaterial = paint("Flag", "Unlit", Color::White());
    record.WindowColor = paint("Window", "Glass", {0.2f, 0.25f, 0.3f, 0.6f});
    record.WindowColor->SetColor("_DiffuseColor", {0.2f, 0.25f, 0.3f, 0.6f});

    Part(car, "Body", {0, 0.7f, 0}, {1.8f, 0.6f, 4.0f}, record.CarBody);
    Part(car, "Cabin", {0, 1.25f, -0.3f}, {1.6f, 0.55f, 2.0f}, record.WindowColor);

    // The kit's physics and driving parts: body, controller, wheel colliders and the visual
    // wheels it poses; the rim sets hang under the visual wheels.
    vehicle::CarSpec spec;
    spec.name = name;
    // Has to come before the wheel loop, which hangs the meshes and rims on the wheel models made
    // here. Indices 0 and 1 are the front wheels, 2 and 3 the rear.
    vehicle::CarAssembly assembly = vehicle::AssembleCar(car, spec);
    record.FrontWheelCol = assembly.wheels[0];
    record.RearWheelCol = assembly.wheels[2];
    auto tyre = paint("Tyre", "Lit", {0.08f, 0.08f, 0.08f, 1});
    // Lets the loop reach the record's separate rim lists by index: style 0 is Rim1. Each list
    // ends up with four entries, one per wheel in the order of assembly.wheels, and only style 0
    // starts active.
    std::vector<engine::Ref<GameObject>>* rimSets[14] = {
        &record.Rim1,  &record.Rim2,  &record.Rim3,  &record.Rim4, &record.Rim5,
        &record.Rim6,  &record.Rim7,  &record.Rim8,  &record.Rim9, &record.Rim10,
        &record.Rim11, &record.Rim12, &record.Rim13, &record.Rim14};
    for (int w = 0; w < 4; ++w) {
        GameObject& wheel = assembly.wheelModels[w]->gameObject();
        auto& renderer = wheel.AddComponent<engine::MeshRenderer>();
        renderer.mesh = BoxMesh({spec.wheelWidth, spec.wheelRadius * 2, spec.wheelRadius * 2});
        renderer.SetMaterial(tyre);
        (w < 2 ? record.FrontWheel : record.RearWheel).emplace_back(wheel);
        for (int style = 0; style < 14; ++style) {
            GameObject& rim = wheel.CreateChild("Rim" + std::to_string(style + 1));
            rim.SetActive(style == 0);
            rimSets[style]->emplace_back(rim);
        }
    }

    // These counts match the style lists in BodyKitBuilder.cpp, including their entry 0, so a
    // variant number means the same for both kinds of car.
    record.FrontBumpers = Variants(car, "FrontBumpers", 15);
    record.RearBumpers = Variants(car, "RearBumpers", 10);
    record.SideSkirt = Variants(car, "SideSkirt", 10);
    record.RoofBox = Variants(car, "RoofBox", 11);
    record.LightBar = Variants(car, "LightBar", 6);
    record.SteerAngle = {0.3f, 0.45f, 0.6f, 0.75f};

    auto plate = paint("Plate", "Unlit", Color::White());
    record.DefaultPelak =
        &Part(car, "DefaultPelak", {0, 0.55f, 2.02f}, {0.5f, 0.12f, 0.02f}, plate);
    GameObject& front = Part(car, "FrontPelak", {0, 0.55f, 2.02f}, {0.5f, 0.12f, 0.02f}, plate);
    GameObject& rear = Part(car, "RearPelak", {0, 0.55f, -2.02f}, {0.5f, 0.12f, 0.02f}, plate);
    // The default plate and the front plate occupy the same spot, so only one of them may be
    // active at a time. The car starts with the default one.
    front.SetActive(false);
    rear.SetActive(false);
    record.FrontPelak = front;
    record.RearPelak = rear;
    record.FrontCity = &PlateText(front, "City", "11");
    record.FrontNum = &PlateText(front, "Num", "22");
    record.FrontNum2 = &PlateText(front, "Num2", "333");
    record.FrontChar = &PlateText(front, "Char", "ﺏ");
    record.RearCity = &PlateText(rear, "City", "11");
    record.RearNum = &PlateText(rear, "Num", "22");
    record.RearNum2 = &PlateText(rear, "Num2", "333");
    record.RearChar = &PlateText(rear, "Char", "ﺏ");
    return car;
}

} // namespace scenes
