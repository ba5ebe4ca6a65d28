// Building the body-kit library once and placing every variant on a car, scaled from the
// styles' reference frames to the car's width, the length between its wheels and its roof.
#include "scenes/cars/BodyKitBuilder.h"

#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <string>

namespace scenes {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// An empty style is allowed and gives a piece without meshes. That is how a "none" variant keeps
// its place in the numbering while drawing nothing.
KitPiece Make(const KitStyle& style) {
    KitDraft draft;
    if (style) style(draft);
    return draft.Done();
}

// Keeps the order of the styles, so a style's position in its list is its variant number.
std::vector<KitPiece> MakeAll(const std::vector<KitStyle>& styles) {
    std::vector<KitPiece> pieces;
    for (const KitStyle& style : styles)
        pieces.push_back(Make(style));
    return pieces;
}
// Hidden variants are built in full as well, so showing another one later needs only a change of
// active state.
GameObject& Variant(GameObject& holder, const std::string& name, int index, bool shown) {
    GameObject& variant = holder.CreateChild(name + std::to_string(index));
    variant.SetActive(shown);
    return variant;
}

} // namespace

BodyKitLibrary::BodyKitLibrary()
    : stockBumpers_(MakeAll(StockBumperStyles())), stockSkirts_(MakeAll(StockSkirtStyles())),
      frontBumpers_(MakeAll(FrontBumperStyles())), rearBumpers_(MakeAll(RearBumperStyles())),
      sideSkirts_(MakeAll(SideSkirtStyles())), roofBoxes_(MakeAll(RoofBoxStyles())),
      lightBars_(MakeAll(LightBarStyles())) {}

// Variant 0 is looked up in the stock list by the value of `stock`, so that enum and
// StockBumperStyles must keep the same order. Entry 0 of the variant list itself is never
// returned. A number beyond the list throws std::out_of_range.
const KitPiece& BodyKitLibrary::FrontBumper(int variant, StockBumper stock) const {
    return variant == 0 ? stockBumpers_.at(static_cast<size_t>(stock)) : frontBumpers_.at(variant);
}

// Front and rear draw on the same stock bumpers; only the numbered variants differ.
const KitPiece& BodyKitLibrary::RearBumper(int variant, StockBumper stock) const {
    return variant == 0 ? stockBumpers_.at(static_cast<size_t>(stock)) : rearBumpers_.at(variant);
}

// The first stock skirt style is empty, so variant 0 can be a piece with nothing to draw.
const KitPiece& BodyKitLibrary::SideSkirt(int variant, StockSkirt stock) const {
    return variant == 0 ? stockSkirts_.at(static_cast<size_t>(stock)) : sideSkirts_.at(variant);
}

void AddKitPiece(GameObject& holder, const KitPiece& piece, const KitMaterials& materials) {
    auto add = [&](const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                   const std::shared_ptr<engine::Material>& material) {
        // A piece holds only the meshes its style drew into, so an all-trim bumper gets a single
        // "Trim" child.
        if (!mesh) return;
        auto& renderer = holder.CreateChild(name).AddComponent<engine::MeshRenderer>();
        renderer.mesh = mesh;
        renderer.SetMaterial(material);
    };
    add("Paint", piece.paint, materials.paint);
    add("Trim", piece.trim, materials.trim);
    add("Lamp", piece.lamp, materials.lamp);
}

CarKit BuildBodyKit(GameObject& model, const CarRecipe& recipe, const CarAnchors& a,
                    const BodyKitLibrary& library, const KitMaterials& materials,
                    GameObject* lightBarMount, Vector3 lightBarAt) {
    CarKit kit;
    // Bumpers stretch in x alone. Their height and depth stay as drawn, so a wide car doesn't get
    // a thicker bumper.
    float widthScale = a.width / kBumperWidthM;

    GameObject& fronts = model.CreateChild("FrontBumpers");
    fronts.transform().SetLocalPosition(a.frontBumper);
    fronts.transform().SetLocalScale({widthScale, 1, 1});
    for (int i = 0; i < kFrontBumperCount; ++i) {
        GameObject& v = Variant(fronts, "FrontBumper", i, i == 0);
        AddKitPiece(v, library.FrontBumper(i, recipe.frontBumper), materials);
        // Pushed in loop order, so the index in the kit's list is the variant number.
        kit.FrontBumpers.emplace_back(v);
    }

    GameObject& rears = model.CreateChild("RearBumpers");
    rears.transform().SetLocalPosition(a.rearBumper);
    // Rear styles are drawn facing +z like the front ones, and this turns them to face backwards.
    // It swaps left and right too: a part drawn at x 0.33 ends up on the -x side.
    rears.transform().SetLocalRotation(Quaternion::Euler(0, 180, 0));
    rears.transform().SetLocalScale({widthScale, 1, 1});
    for (int i = 0; i < kRearBumperCount; ++i) {
        GameObject& v = Variant(rears, "RearBumper", i, i == 0);
        AddKitPiece(v, library.RearBumper(i, recipe.rearBumper), materials);
        kit.RearBumpers.emplace_back(v);
    }

    GameObject& skirts = model.CreateChild("SideSkirts");
    // Centred between the two skirt ends. With skirtFront 0.9 and skirtRear -1.1 the centre is z
    // -0.1.
    skirts.transform().SetLocalPosition({0, a.floorHeight, (a.skirtFront + a.skirtRear) / 2});
    // Skirts are drawn one unit long, so the z scale is simply the wanted length: 2 for ends at
    // 0.9 and -1.1. The floor of 0.2 keeps the scale positive if the ends meet or cross.
    skirts.transform().SetLocalScale(
        {a.skirtHalfWidth / kSkirtHalfWidthM, 1, std::max(a.skirtFront - a.skirtRear, 0.2f)});
    for (int i = 0; i < kSideSkirtCount; ++i) {
        GameObject& v = Variant(skirts, "SideSkirt", i, i == 0);
        AddKitPiece(v, library.SideSkirt(i, recipe.skirt), materials);
        kit.SideSkirt.emplace_back(v);
    }

    const RoofSpot& roof = a.roof;
    float roofScale = roof.halfWidth / kRoofHalfWidthM;
    // The limits stop boxes from being squashed or stretched too far. A roof 1.5 times the
    // reference length still gets 1.15, and the box sits centred with roof to spare at both ends.
    float roofLength = std::clamp((roof.front - roof.rear) / kRoofLengthM, 0.35f, 1.15f);
    GameObject& boxes = model.CreateChild("RoofBoxes");
    boxes.transform().SetLocalPosition({0, roof.y, (roof.front + roof.rear) / 2});
    boxes.transform().SetLocalScale({roofScale, 1, roofLength});
    for (int i = 0; i < kRoofBoxCount; ++i) {
        GameObject& v = Variant(boxes, "RoofBox", i, i == 0);
        AddKitPiece(v, library.RoofBox(i), materials);
        kit.RoofBox.emplace_back(v);
    }

    // `lightBarAt` counts only with a mount; otherwise the bars stand 0.08 behind the roof's front
    // edge. The width follows the roof in both cases.
    GameObject& bars = (lightBarMount ? *lightBarMount : model).CreateChild("LightBars");
    bars.transform().SetLocalPosition(lightBarMount ? lightBarAt
                                                    : Vector3{0, roof.y, roof.front - 0.08f});
    bars.transform().SetLocalScale({roofScale, 1, 1});
    for (int i = 0; i < kLightBarCount; ++i) {
        GameObject& v = Variant(bars, "LightBar", i, i == 0);
        AddKitPiece(v, library.LightBar(i), materials);
        kit.LightBar.emplace_back(v);
    }
    return kit;
}

} // namespace scenes
