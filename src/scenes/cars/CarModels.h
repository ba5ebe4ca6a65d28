// The fifteen car model recipes: each car's body as data (side-view blocks, boxes, lamps,
// grille, fenders, bars) in units relative to the car's own sizes, so the sizes in
// assets/cars.json reshape the model without touching its recipe.
//
// Units: x by half the body width (sides at +-1), y from the body's underside (0) to its roof
// (1), z by half the body length (front +1, rear -1). Sizes in metres are marked so.
#pragma once

#include "platform/engine/Math.h"
#include "scenes/cars/CarShapes.h"

#include <string>
#include <string_view>
#include <vector>

namespace scenes {

// Which of the car's meshes a piece joins: the paint (the record's body material), the glass
// (its window material), trim (plastic, steel, chrome, rubber in vertex colours) or lamps.
enum class Skin { Paint, Glass, Trim, Lamp };

// A convex block across the car, drawn from the side.
struct BodyBlock {
    Skin skin = Skin::Paint;
    carshapes::Outline side;           // (z, y) corners
    float widthLow = 1, widthHigh = 1; // half-width at the outline's lowest and highest corner
    bool wheelArches = false;          // the wheel openings are cut out of it
    engine::Color tone = engine::Color::White();
};

struct BodyBox {
    Skin skin = Skin::Paint;
    engine::Vector3 centre, size;
    bool mirrored = false; // a second one on the other side
    engine::Color tone = engine::Color::White();
};

// A tube of a roll cage, rack, rail or ladder; mirrored ones come in pairs.
struct BarRun {
    engine::Vector3 from, to;
    bool mirrored = true;
};

enum class LampKind { Head, Indicator, Fog, Tail };
// A pair of lamps on the front face (tail lamps: the rear face).
struct LampSpot {
    LampKind kind = LampKind::Head;
    bool round = false;
    float x = 0.7f, y = 0.3f;
    float sizeM = 0.18f;
};

struct GrilleSpot {
    float yLow = 0, yHigh = 0, halfWidth = 0;
    int bars = 0;
    bool upright = false; // bars standing rather than lying
    bool chrome = false;
};

enum class Fenders { None, Square, Round };
// Stock parts the body kit's variant 0 shows.
enum class StockBumper { Plastic, Chrome, Steel, Painted, Tube, Skid };
enum class StockSkirt { None, Sill };

struct SpareSpot {
    bool fitted = false;
    engine::Vector3 at; // middle of the wheel's inner face
    bool lying = false; // flat in a bed or on a deck, else upright on the rear face
};

// Which special items a model carries (the garage's shared special-item list).
enum class SpecialSet { None, SaloonRally, PickupCabins, JeepGrille };

// The roof's usable top: roof boxes and light bars sit here.
struct RoofSpot {
    float front = 0, rear = -0.8f, halfWidth = 0.8f, y = 1;
};

struct CarRecipe {
    std::string name;
    std::vector<BodyBlock> blocks;
    std::vector<BodyBox> boxes;
    std::vector<float> pillars; // z of the upright window pillars
    std::vector<LampSpot> lamps;
    GrilleSpot grille;
    Fenders fenders = Fenders::None;
    bool mirrors = true;
    bool snorkel = false;
    SpareSpot spare;
    std::vector<BarRun> bars;
    float barRadiusM = 0.025f;
    StockBumper frontBumper = StockBumper::Plastic, rearBumper = StockBumper::Plastic;
    StockSkirt skirt = StockSkirt::None;
    float bumperY = 0.07f; // middle of both bumpers
    float plateY = 0.2f, rearPlateY = 0.3f;
    RoofSpot roof;
    SpecialSet specials = SpecialSet::None;
};

// By the name cars.json gives a car's body; null for an unknown name.
const CarRecipe* FindCarRecipe(std::string_view name);
const std::vector<CarRecipe>& CarRecipes();

} // namespace scenes
