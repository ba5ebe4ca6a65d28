// The special items' shapes, placed in recipe units on the models they belong to. The saloon's
// parts follow its recipe's outlines (boot lid, bonnet, rear window).
#include "scenes/cars/CarSpecialItems.h"

#include "platform/render/MeshRenderer.h"
#include "scenes/cars/CarShapes.h"
#include "scenes/cars/CarTones.h"

namespace scenes {

using namespace carshapes;
using engine::GameObject;
using engine::Material;

namespace {

// Finish has to run while `mesh` is still held here, because the next line moves the pointer away.
// All of the part's geometry must be in the mesh before this call.
void Draw(GameObject& go, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    Finish(*mesh);
    AddRenderer(go, std::move(mesh), std::move(material));
}

// An item: its object, hidden, drawn by `mesh` in `material`; extra parts go on children.
GameObject& Item(GameObject& parent, int entry, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material) {
    // The returned reference lets a caller hang an extra part on the item in the same expression,
    // as the scoop does with its intake.
    GameObject& item = parent.CreateChild(SpecialItemName(entry));
    Draw(item, std::move(mesh), std::move(material));
    item.SetActive(false);
    return item;
}

// One Draw call pairs one mesh with one material, so a part in a second material needs a child of
// its own, such as the glass of a painted canopy.
void ExtraPart(GameObject& item, const char* name, std::shared_ptr<Mesh> mesh,
               std::shared_ptr<Material> material) {
    Draw(item.CreateChild(name), std::move(mesh), std::move(material));
}

// Joins neighbouring points with separate six-sided tubes: three points give two tubes, and a
// single point or none adds nothing.
void Tubes(Mesh& mesh, std::initializer_list<Vector3> points, float radius, Color color) {
    const Vector3* previous = nullptr;
    for (const Vector3& p : points) {
        if (previous) Tube(mesh, *previous, p, radius, 6, color);
        previous = &p;
    }
}

// Applied to points before a tube is built from them, so Tube winds both sides itself. Mirroring
// finished triangles instead would turn them inside out.
Vector3 Mirror(Vector3 p) {
    return {-p.x, p.y, p.z};
}

// Positions come from a.At in recipe units, with small offsets then added in the model's own
// frame. The number given to Item must stay the garage's entry number, gaps included, since the
// object's name is made from it.
void SaloonRally(GameObject& model, const CarEntry& car, const CarAnchors& a,
                 const KitMaterials& m) {
    const float w = a.width, radius = car.tuning.wheelRadius;

    auto wing = NewMesh("RearWing");
    Box(*wing, a.At({0, 0.63f, -0.9f}), {0.86f * w, 0.03f, 0.17f}, Color::White());
    for (float s : {-1.f, 1.f})
        Box(*wing, a.At({s * 0.62f, 0.56f, -0.9f}), {0.05f, 0.1f, 0.07f}, Color::White());
    Item(model, 0, wing, m.paint);

    auto scoop = NewMesh("BonnetScoop");
    Box(*scoop, a.At({0, 0.5f, 0.66f}) + Vector3{0, 0.03f, 0}, {0.46f, 0.07f, 0.34f},
        Color::White(), Quaternion::Euler(-3, 0, 0));
    // The scoop is 0.34 deep, so its front lies about 0.17 ahead of its centre. The intake's front
    // reaches 0.171 + 0.002 = 0.173, which keeps the two faces out of one plane.
    auto intake = NewMesh("ScoopIntake");
    Box(*intake, a.At({0, 0.5f, 0.66f}) + Vector3{0, 0.035f, 0.171f}, {0.38f, 0.045f, 0.004f},
        tones::kBlack);
    ExtraPart(Item(model, 3, scoop, m.paint), "Intake", intake, m.trim);

    auto flaps = NewMesh("MudFlaps");
    // Each flap hangs 0.08 behind the tyre's rear edge: an axle at 1.2 with radius 0.3 puts it at
    // z = 0.82. Its height span, 0.09 to 0.35, does not follow the wheel size.
    for (float axle : {a.frontAxle, a.rearAxle})
        for (float s : {-1.f, 1.f})
            Box(*flaps, {s * car.tuning.trackWidth / 2, 0.22f, axle - radius - 0.08f},
                {car.tuning.wheelWidth + 0.06f, 0.26f, 0.012f}, tones::kRed);
    Item(model, 5, flaps, m.trim);

    auto snorkel = NewMesh("Snorkel");
    // The pipe starts 0.14 above the top of the front wheel (2 * radius), bends at `foot` and
    // climbs to `top`, on the +x side only.
    Vector3 intakeAt{w / 2 + 0.04f, 2 * radius + 0.14f, a.frontAxle - 0.15f};
    Vector3 foot = a.At({1, 0.5f, 0.42f}) + Vector3{0.04f, 0, 0};
    Vector3 top = a.At({0.74f, 0.95f, 0.1f}) + Vector3{0.06f, 0.05f, 0};
    Tubes(*snorkel, {intakeAt, foot, top}, 0.042f, tones::kBlack);
    // The head reaches 0.01 below `top`, so the end of the pipe is buried in it.
    Box(*snorkel, top + Vector3{0, 0.04f, 0.06f}, {0.12f, 0.1f, 0.17f}, tones::kBlack);
    Item(model, 6, snorkel, m.trim);

    auto pod = NewMesh("LampPod");
    auto podLamps = NewMesh("LampPodLamps");
    Vector3 base = a.At({0, 0.47f, 0.9f}) + Vector3{0, 0.1f, 0};
    Tube(*pod, base - Vector3{0.32f * w, 0, 0}, base + Vector3{0.32f * w, 0, 0}, 0.02f, 6,
         tones::kBlack);
    // Each lens is narrower than its housing (0.06 against 0.075) and ends 0.008 further forward,
    // which leaves a dark ring around it.
    for (float x : {-0.26f, -0.09f, 0.09f, 0.26f}) {
        Vector3 at = base + Vector3{x * w, 0.04f, 0.03f};
        Tube(*pod, at - Vector3{0, 0, 0.07f}, at + Vector3{0, 0, 0.02f}, 0.075f, 10, tones::kBlack);
        Tube(*podLamps, at, at + Vector3{0, 0, 0.028f}, 0.06f, 10, tones::kFogLamp);
    }
    ExtraPart(Item(model, 7, pod, m.trim), "Lamps", podLamps, m.lamp);

    auto spare = NewMesh("BootSpare");
    Vector3 lid = a.At({0, 0.49f, -0.84f});
    Tube(*spare, lid, lid + Vector3{0, car.tuning.wheelWidth * 0.9f, 0}, radius * 0.9f, 12,
         tones::kRubber);
    // The steel disc starts 0.02 inside the tyre and ends 0.008 above it, so only a thin step
    // shows and the two top faces do not coincide.
    Tube(*spare, lid + Vector3{0, car.tuning.wheelWidth * 0.9f - 0.02f, 0},
         lid + Vector3{0, car.tuning.wheelWidth * 0.9f + 0.008f, 0}, radius * 0.5f, 10,
         tones::kSteel);
    Item(model, 8, spare, m.trim);

    // Louvres over the rear window, along its slope (the recipe's rear glass edge).
    auto louvres = NewMesh("RearLouvres");
    // `along` runs up the glass and `out` stands square to it. LookRotation maps a slat's z to
    // `along` and its y to `out`, so the box sizes below read as width, thickness and depth along
    // the slope.
    Vector3 sill = a.At({0, 0.47f, -0.66f}), head = a.At({0, 0.95f, -0.42f});
    Vector3 along = (head - sill).Normalized();
    Vector3 out = Vector3::Cross(along, Vector3::Right()).Normalized(); // back and up
    Quaternion slope = Quaternion::LookRotation(along, out);
    for (int k = 0; k < 6; ++k) {
        // Centres the slats in six equal bands, from t = 1/12 to 11/12, so none sits right on the
        // sill or the head.
        float t = (static_cast<float>(k) + 0.5f) / 6.f;
        Vector3 at = sill + (head - sill) * t + out * 0.035f;
        // The glass narrows upward, and the slats with it: the half-width falls from about 0.82 of
        // w / 2 at the lowest slat to 0.69 at the highest.
        float half = (0.9f - 0.16f * t) * w / 2 * 0.92f;
        Box(*louvres, at, {2 * half, 0.012f, 0.06f}, tones::kBlack, slope);
    }
    for (float s : {-1.f, 1.f})
        Tube(*louvres, sill + out * 0.03f + Vector3{s * 0.8f * w / 2, 0, 0},
             head + out * 0.03f + Vector3{s * 0.66f * w / 2, 0, 0}, 0.015f, 4, tones::kBlack);
    Item(model, 9, louvres, m.trim);
}

// The two cabins go under their own holder, not the model, so holder and rig can be switched as
// wholes. The holder stays active, but both of its items start hidden.
SpecialItemsBuilt PickupCabins(GameObject& model, const CarAnchors& a, const KitMaterials& m) {
    const float w = a.width, tall = a.height - a.floorHeight;
    SpecialItemsBuilt built;

    GameObject& rig = model.CreateChild(kLightBarRigName);
    auto bars = NewMesh("LightBarRig");
    for (float s : {-1.f, 1.f}) {
        auto side = [s](Vector3 p) { return s < 0 ? Mirror(p) : p; };
        // The post ends at the same point and with the same radius as the crossbar added after the
        // loop, so the three tubes read as one hoop. The brace below meets the post slightly lower
        // and from behind.
        Tubes(*bars, {side(a.At({0.86f, 0.54f, -0.05f})), side(a.At({0.84f, 1.06f, -0.05f}))},
              0.035f, tones::kBlack);
        Tubes(*bars, {side(a.At({0.86f, 0.54f, -0.45f})), side(a.At({0.84f, 1.f, -0.07f}))}, 0.03f,
              tones::kBlack);
    }
    Tubes(*bars, {a.At({-0.84f, 1.06f, -0.05f}), a.At({0.84f, 1.06f, -0.05f})}, 0.035f,
          tones::kBlack);
    Draw(rig, bars, m.trim);
    rig.SetActive(false);
    built.lightBarRig = &rig;
    built.lightBarAt = a.At({0, 1.06f, -0.05f}) + Vector3{0, 0.03f, 0.1f};

    GameObject& cabin = model.CreateChild(kBedCabinName);
    HalfWidth canopyWidth{0.95f * w / 2, 0.88f * w / 2, a.Y(0.53f), a.Y(0.99f)};
    Outline canopySide;
    // Corners run rearward along the bottom, up the tail and forward over the roof. Prism needs a
    // convex outline, so the roof's peak at -0.08 must stay above the line between its neighbours.
    for (Vector2 p : {Vector2{0.02f, 0.53f},
                      {-0.995f, 0.53f},
                      {-0.995f, 0.96f},
                      {-0.08f, 0.99f},
                      {0.02f, 0.97f}})
        canopySide.push_back({p.x * a.length / 2, a.Y(p.y)});
    auto canopy = NewMesh("Canopy");
    Prism(*canopy, canopySide, canopyWidth, Color::White());
    auto canopyGlass = NewMesh("CanopyWindows");
    // The side glass is placed by the canopy's half-width at this height, because the walls lean
    // in. The added 0.004 is half the glass thickness, which puts its inner face on the wall at
    // mid-window.
    float windowY = a.Y(0.77f);
    for (float s : {-1.f, 1.f})
        Box(*canopyGlass, {s * (canopyWidth.At(windowY) + 0.004f), windowY, -0.5f * a.length / 2},
            {0.008f, 0.2f * tall, 0.75f * a.length / 2}, Color::White());
    Box(*canopyGlass, {0, windowY, -0.995f * a.length / 2 - 0.004f},
        {0.7f * w, 0.2f * tall, 0.008f}, Color::White());
    ExtraPart(Item(cabin, 1, canopy, m.paint), "Windows", canopyGlass, m.glass);

    // Built like the canopy, but the roof falls from 0.76 at the cab to 0.66 at the tail, and the
    // only window is in the rear wall.
    HalfWidth capWidth{0.95f * w / 2, 0.93f * w / 2, a.Y(0.53f), a.Y(0.76f)};
    Outline capSide;
    for (Vector2 p : {Vector2{0.02f, 0.53f}, {-0.995f, 0.53f}, {-0.995f, 0.66f}, {0.02f, 0.76f}})
        capSide.push_back({p.x * a.length / 2, a.Y(p.y)});
    auto cap = NewMesh("SportCap");
    Prism(*cap, capSide, capWidth, Color::White());
    auto capGlass = NewMesh("SportCapWindow");
    Box(*capGlass, {0, a.Y(0.6f), -0.995f * a.length / 2 - 0.004f},
        {0.6f * w, 0.07f * tall, 0.008f}, Color::White());
    ExtraPart(Item(cabin, 2, cap, m.paint), "Window", capGlass, m.glass);
    return built;
}

void JeepGrille(GameObject& model, const CarRecipe& recipe, const CarAnchors& a,
                const KitMaterials& m) {
    const GrilleSpot& g = recipe.grille;
    float y0 = a.Y(g.yLow), y1 = a.Y(g.yHigh), hw = g.halfWidth * a.width / 2;
    float z = a.grilleFaceZ + 0.07f, ym = (y0 + y1) / 2;
    auto grille = NewMesh("AngryGrille");
    // A recipe with no bars still gets one slot, which avoids dividing by zero below. There is one
    // upright more than there are slots, so 7 bars give 8 uprights, the outer two at -hw and +hw.
    int slots = std::max(g.bars, 1);
    for (int i = 0; i <= slots; ++i) {
        float x = -hw + 2 * hw * static_cast<float>(i) / static_cast<float>(slots);
        Box(*grille, {x, ym, z}, {0.045f, y1 - y0 + 0.04f, 0.03f}, Color::White());
    }
    // The uprights overshoot the opening by 0.02 at each end, which is where these rails are
    // centred, so they join without a gap.
    for (float y : {y0 - 0.02f, y1 + 0.02f})
        Box(*grille, {0, y, z}, {2 * hw + 0.06f, 0.05f, 0.03f}, Color::White());
    // Brows over the lamps, low at the inner end: the look the item is named for.
    for (const LampSpot& lamp : recipe.lamps) {
        if (lamp.kind != LampKind::Head) continue;
        // One recipe lamp serves both sides through `s`. The turn changes sign with the side, +14
        // degrees on +x and -14 on -x, so the outer end is the raised one on both.
        for (float s : {-1.f, 1.f})
            Box(*grille, {s * lamp.x * a.width / 2, a.Y(lamp.y) + lamp.sizeM * 0.62f, z - 0.02f},
                {lamp.sizeM * 1.5f, 0.05f, 0.05f}, Color::White(), Quaternion::Euler(0, 0, s * 14));
    }
    Item(model, 4, grille, m.paint);
}

} // namespace

// Item names its objects through this same function, so lookups and objects agree. Entries count
// from 0: entry 4 is "SpecialItem4".
std::string SpecialItemName(int entry) {
    return "SpecialItem" + std::to_string(entry);
}

// Only the pick-up set fills the result. For the other sets `lightBarRig` is null, so callers must
// test it before use.
SpecialItemsBuilt BuildSpecialItems(GameObject& model, const CarRecipe& recipe, const CarEntry& car,
                                    const CarAnchors& anchors, const KitMaterials& materials) {
    switch (recipe.specials) {
    case SpecialSet::SaloonRally:
        SaloonRally(model, car, anchors, materials);
        break;
    case SpecialSet::PickupCabins:
        return PickupCabins(model, anchors, materials);
    case SpecialSet::JeepGrille:
        JeepGrille(model, recipe, anchors, materials);
        break;
    case SpecialSet::None:
        break;
    }
    return {};
}

} // namespace scenes
