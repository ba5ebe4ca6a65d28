// The recipes. Each block outline is convex and walks round its corners; the numbers are in
// the recipe units of CarModels.h, so they read as shares of the car's length and height.
#include "scenes/cars/CarModels.h"

#include "scenes/cars/CarTones.h"

namespace scenes {

namespace {

using carshapes::Outline;
using engine::Vector3;

// The other fields keep the defaults of CarRecipe, so each recipe below writes only where its car
// differs: unset bumpers are plastic, mirrors are on, fenders are absent.
CarRecipe Named(const char* name) {
    CarRecipe recipe;
    recipe.name = name;
    return recipe;
}

// The last value cuts the wheel openings, which is all that sets a Tub apart from a Panel. Body
// parts that reach over the wheels need a Tub.
BodyBlock Tub(Outline side, float low, float high) {
    return {Skin::Paint, std::move(side), low, high, true};
}
BodyBlock Panel(Outline side, float low, float high) {
    return {Skin::Paint, std::move(side), low, high, false};
}
BodyBlock Glass(Outline side, float low, float high) {
    return {Skin::Glass, std::move(side), low, high, false};
}
// Sizes are full extents while positions are in half-body units, so a box across the whole car is
// 2 wide. A mirrored box gives the +x side only.
BodyBox PaintBox(Vector3 centre, Vector3 size, bool mirrored = false) {
    return {Skin::Paint, centre, size, mirrored};
}
BodyBox TrimBox(Vector3 centre, Vector3 size, engine::Color tone, bool mirrored = false) {
    return {Skin::Trim, centre, size, mirrored, tone};
}
// Here x and y are shares of the body but the size is in metres, so lamps keep their size when the
// car's dimensions change. One entry makes a left and right pair.
LampSpot Head(float x, float y, float size, bool round = false) {
    return {LampKind::Head, round, x, y, size};
}
LampSpot Indicator(float x, float y, float size = 0.08f) {
    return {LampKind::Indicator, false, x, y, size};
}
LampSpot Fog(float x, float y, float size = 0.1f) {
    return {LampKind::Fog, true, x, y, size};
}
LampSpot Tail(float x, float y, float size) {
    return {LampKind::Tail, false, x, y, size};
}
// A pick-up's load bed: floor liner, side walls and tailgate behind the cab.
void Bed(CarRecipe& r, float front, float wallX, float wallLow, float wallHigh) {
    // The bed runs from `front` back to the tail at -1. For front = -0.2 the length is 0.8 and the
    // middle is -0.6; for 0.03 they are 1.03 and -0.485.
    float length = front + 1;
    float middle = (front - 1) / 2;
    float wallY = (wallLow + wallHigh) / 2, wallH = wallHigh - wallLow;
    // Each wall is 0.12 thick and centred on wallX, so 0.94 puts it between 0.88 and 1.0, flush
    // with the body side.
    r.boxes.push_back(PaintBox({wallX, wallY, middle}, {0.12f, wallH, length}, true));
    // The tailgate spans z -1.0 to -0.96, closing the bed at the very end of the car.
    r.boxes.push_back(PaintBox({0, wallY, -0.98f}, {2 * wallX, wallH, 0.04f}));
    // The liner is as wide as the gap between the walls' inner faces. It is 0.01 thick with its
    // underside at wallLow, so wallLow must match the top of the block below it. It ends at z
    // -0.97, just inside the tailgate, so no slit shows there.
    r.boxes.push_back(TrimBox({0, wallLow + 0.005f, middle},
                              {2 * wallX - 0.12f, 0.01f, length - 0.06f}, tones::kDark));
}

std::vector<CarRecipe> MakeRecipes() {
    std::vector<CarRecipe> all;

    CarRecipe suv = Named("compact-suv");
    // Most bodies below use this stack of tub, glass and roof panel. The layers overlap in height:
    // the glass starts at 0.45, under the tub's top edge of 0.47 to 0.5, and the roof starts at
    // 0.955, under the glass top of 0.96. Keep the overlaps when moving a corner, or gaps open
    // between the layers. The roof's lower half-width of 0.82 also covers the glass top of 0.8.
    suv.blocks = {
        Tub({{-0.97f, 0},
             {0.95f, 0},
             {1, 0.12f},
             {1, 0.4f},
             {0.35f, 0.47f},
             {-1, 0.5f},
             {-1, 0.06f}},
            1, 0.97f),
        Glass({{0.37f, 0.45f}, {-0.96f, 0.45f}, {-0.95f, 0.93f}, {-0.85f, 0.96f}, {0.02f, 0.96f}},
              0.93f, 0.8f),
        Panel({{0.04f, 0.955f}, {-0.86f, 0.955f}, {-0.86f, 1}, {0, 1}}, 0.82f, 0.8f)};
    suv.pillars = {-0.4f};
    suv.lamps = {Head(0.72f, 0.34f, 0.2f), Indicator(0.92f, 0.34f), Fog(0.62f, 0.08f),
                 Tail(0.86f, 0.42f, 0.14f)};
    // The grille fills y 0.25 to 0.4, within the upright part of the nose (0.12 to 0.4 in the tub
    // outline). Its half-width of 0.42 ends short of the headlamp centres at 0.72.
    suv.grille = {0.25f, 0.4f, 0.42f, 3};
    suv.fenders = Fenders::Square;
    // z -1 puts the wheel's inner face on the rear face. The rear plate is set below the default
    // 0.3, further from the wheel centred at y 0.55.
    suv.spare = {true, {0, 0.55f, -1}};
    suv.plateY = 0.19f;
    suv.rearPlateY = 0.14f;
    // Front, rear and half-width stay just inside the roof panel, whose top runs from 0 to -0.86
    // at half-width 0.8. Change them together with the panel, or roof boxes and light bars no
    // longer sit over it.
    suv.roof = {0, -0.84f, 0.78f};
    // The list takes a copy, so a field set after this line would not reach the recipe.
    all.push_back(suv);

    CarRecipe saloon = Named("classic-saloon");
    // The glass meets the tub at -0.66 while the tub runs on to -1, which leaves a boot deck
    // behind the sloping rear window.
    saloon.blocks = {
        Tub({{-0.98f, 0},
             {0.97f, 0},
             {1, 0.1f},
             {1, 0.45f},
             {0.45f, 0.5f},
             {-1, 0.48f},
             {-1, 0.08f}},
            1, 0.96f),
        Glass({{0.47f, 0.47f}, {-0.66f, 0.47f}, {-0.42f, 0.95f}, {0.12f, 0.95f}}, 0.9f, 0.74f),
        Panel({{0.13f, 0.945f}, {-0.43f, 0.945f}, {-0.41f, 1}, {0.11f, 1}}, 0.76f, 0.74f)};
    saloon.pillars = {-0.16f};
    // Two Head entries make four headlamps. The inner pair at x 0.5 lies within the grille's
    // half-width of 0.62 and height range of 0.24 to 0.42.
    saloon.lamps = {Head(0.78f, 0.33f, 0.17f, true), Head(0.5f, 0.33f, 0.15f, true),
                    Indicator(0.8f, 0.15f), Tail(0.8f, 0.36f, 0.16f)};
    saloon.grille = {0.24f, 0.42f, 0.62f, 5, false, true};
    saloon.frontBumper = saloon.rearBumper = StockBumper::Chrome;
    saloon.bumperY = 0.1f;
    saloon.plateY = 0.22f;
    saloon.rearPlateY = 0.3f;
    saloon.roof = {0.1f, -0.41f, 0.72f};
    saloon.specials = SpecialSet::SaloonRally;
    all.push_back(saloon);

    CarRecipe hatch = Named("rally-hatch");
    // The roof falls towards the rear, from 1 to 0.96, and the glass top falls with it, from 0.93
    // to 0.9. The panel's lower edge runs from 0.92 to 0.89, keeping a 0.01 overlap at both ends.
    hatch.blocks = {
        Tub({{-1, 0.03f},
             {0.96f, 0},
             {1, 0.12f},
             {0.99f, 0.36f},
             {0.5f, 0.46f},
             {-0.95f, 0.52f},
             {-1, 0.45f}},
            1, 0.95f),
        Glass({{0.52f, 0.44f}, {-0.97f, 0.44f}, {-0.86f, 0.9f}, {0.06f, 0.93f}}, 0.9f, 0.72f),
        Panel({{0.07f, 0.92f}, {-0.87f, 0.89f}, {-0.86f, 0.96f}, {0.05f, 1}}, 0.74f, 0.72f)};
    // The painted box is a lip on the roof's rear edge: it spans z -0.95 to -0.85 over a roof that
    // ends at -0.86, and its width of 1.44 is twice the roof's half-width of 0.72. The thin red
    // plates reach from y 0.19 down to -0.03, slightly below the underside.
    hatch.boxes = {PaintBox({0, 0.97f, -0.9f}, {1.44f, 0.04f, 0.1f}),
                   TrimBox({0.72f, 0.08f, -0.83f}, {0.2f, 0.22f, 0.01f}, tones::kRed, true)};
    hatch.pillars = {-0.42f};
    hatch.lamps = {Head(0.7f, 0.3f, 0.16f), Fog(0.45f, 0.06f, 0.12f), Tail(0.82f, 0.43f, 0.13f)};
    hatch.grille = {0.24f, 0.33f, 0.42f, 3};
    hatch.fenders = Fenders::Square;
    hatch.skirt = StockSkirt::Sill;
    hatch.bumperY = 0.06f;
    hatch.plateY = 0.17f;
    hatch.rearPlateY = 0.3f;
    hatch.roof = {0.03f, -0.84f, 0.72f};
    all.push_back(hatch);

    CarRecipe shorty = Named("short-4x4");
    // The tail is almost upright, with the glass and roof both ending at z -0.99, and the tub
    // stops at half-width 0.98 rather than 1.
    shorty.blocks = {
        Tub({{-1, 0}, {0.95f, 0}, {1, 0.1f}, {1, 0.42f}, {0.55f, 0.45f}, {-1, 0.47f}}, 0.98f,
            0.96f),
        Glass({{0.52f, 0.44f}, {-0.99f, 0.44f}, {-0.99f, 0.93f}, {0.27f, 0.95f}}, 0.92f, 0.86f),
        Panel({{0.28f, 0.94f}, {-0.99f, 0.94f}, {-0.99f, 1}, {0.26f, 1}}, 0.88f, 0.86f)};
    shorty.pillars = {-0.3f};
    shorty.lamps = {Head(0.62f, 0.32f, 0.18f, true), Indicator(0.88f, 0.3f),
                    Tail(0.86f, 0.38f, 0.12f)};
    shorty.grille = {0.2f, 0.4f, 0.4f, 5, true};
    shorty.fenders = Fenders::Round;
    shorty.spare = {true, {0, 0.55f, -1}};
    shorty.frontBumper = shorty.rearBumper = StockBumper::Steel;
    shorty.plateY = 0.14f;
    shorty.rearPlateY = 0.12f;
    shorty.roof = {0.25f, -0.97f, 0.84f};
    all.push_back(shorty);

    CarRecipe buggy = Named("dune-buggy");
    // The body is a Panel, so no wheel openings are cut: at half-width 0.55 it stays well inside
    // the car's sides. The glass is only a pane 0.04 thick leaning backwards, and no roof block
    // follows because the bars below form the top.
    buggy.blocks = {
        Panel({{-0.9f, 0},
               {0.75f, 0},
               {1, 0.2f},
               {0.95f, 0.28f},
               {0.3f, 0.4f},
               {-0.85f, 0.42f},
               {-1, 0.3f}},
              0.55f, 0.5f),
        Glass({{0.34f, 0.38f}, {0.3f, 0.38f}, {0.2f, 0.56f}, {0.24f, 0.56f}}, 0.42f, 0.4f)};
    // The deck is about 0.41 to 0.42 high here, and both kinds of box start at or just below it,
    // so they do not float. The mirrored pair leaves a gap of 0.16 along the middle.
    buggy.boxes = {TrimBox({0.26f, 0.5f, -0.2f}, {0.36f, 0.22f, 0.22f}, tones::kDark, true),
                   TrimBox({0, 0.5f, -0.72f}, {0.7f, 0.18f, 0.3f}, tones::kSteel)};
    // The first four runs are mirrored and share end points, such as {0.42, 1, -0.05}, so the
    // tubes meet. The last three already cross from side to side and must not be mirrored: the
    // level ones would be drawn twice in place and the diagonal would become an X.
    buggy.bars = {{{0.5f, 0.38f, 0.3f}, {0.42f, 1, -0.05f}},
                  {{0.42f, 1, -0.05f}, {0.45f, 1, -0.45f}},
                  {{0.5f, 0.4f, -0.45f}, {0.45f, 1, -0.45f}},
                  {{0.45f, 1, -0.45f}, {0.42f, 0.42f, -0.95f}},
                  {{-0.42f, 1, -0.05f}, {0.42f, 1, -0.05f}, false},
                  {{-0.45f, 1, -0.45f}, {0.45f, 1, -0.45f}, false},
                  {{-0.45f, 1, -0.45f}, {0.45f, 0.62f, -0.45f}, false}};
    buggy.barRadiusM = 0.03f;
    buggy.lamps = {Head(0.3f, 0.26f, 0.14f, true), Tail(0.38f, 0.33f, 0.1f)};
    buggy.mirrors = false;
    buggy.frontBumper = buggy.rearBumper = StockBumper::Tube;
    buggy.bumperY = 0.1f;
    buggy.plateY = 0.24f;
    buggy.rearPlateY = 0.22f;
    // These match the top rectangle of the cage, from z -0.05 to -0.45, since there is no roof
    // panel to follow.
    buggy.roof = {-0.05f, -0.45f, 0.42f};
    all.push_back(buggy);

    CarRecipe van = Named("box-van");
    // The glass reaches forward to z 0.83, leaving only a stub of bonnet before the nose at 1.
    van.blocks = {
        Tub({{-1, 0}, {0.96f, 0}, {1, 0.12f}, {1, 0.36f}, {0.8f, 0.44f}, {-1, 0.47f}}, 1, 0.98f),
        Glass({{0.83f, 0.42f}, {-0.99f, 0.42f}, {-0.99f, 0.94f}, {0.6f, 0.95f}}, 0.95f, 0.9f),
        Panel({{0.61f, 0.945f}, {-0.99f, 0.945f}, {-0.99f, 1}, {0.58f, 1}}, 0.92f, 0.9f)};
    van.pillars = {0.35f, -0.1f, -0.55f};
    // Two uprights and three rungs, 0.15 apart, make a ladder standing 0.03 behind the rear face.
    // None is mirrored, so there is one ladder on the +x side instead of one on each.
    van.bars = {{{0.5f, 0.45f, -1.03f}, {0.5f, 0.98f, -1.03f}, false},
                {{0.78f, 0.45f, -1.03f}, {0.78f, 0.98f, -1.03f}, false},
                {{0.5f, 0.6f, -1.03f}, {0.78f, 0.6f, -1.03f}, false},
                {{0.5f, 0.75f, -1.03f}, {0.78f, 0.75f, -1.03f}, false},
                {{0.5f, 0.9f, -1.03f}, {0.78f, 0.9f, -1.03f}, false}};
    van.barRadiusM = 0.018f;
    van.lamps = {Head(0.74f, 0.3f, 0.2f), Indicator(0.93f, 0.3f), Tail(0.9f, 0.38f, 0.18f)};
    van.grille = {0.22f, 0.34f, 0.5f, 3};
    van.plateY = 0.16f;
    van.rearPlateY = 0.2f;
    van.roof = {0.55f, -0.95f, 0.88f};
    all.push_back(van);

    CarRecipe crew = Named("double-cab");
    // The cab and the bed base are separate tubs, so wheel openings can be cut in both. They
    // overlap between z -0.22 and -0.2 to hide the joint. The base's top of 0.3 is the wallLow
    // handed to Bed, which lays the liner on it.
    crew.blocks = {
        Tub({{-0.22f, 0}, {0.96f, 0}, {1, 0.12f}, {1, 0.44f}, {0.6f, 0.49f}, {-0.22f, 0.5f}}, 1,
            0.97f),
        Tub({{-1, 0.02f}, {-0.2f, 0}, {-0.2f, 0.3f}, {-1, 0.3f}}, 1, 1),
        Glass({{0.57f, 0.47f}, {-0.21f, 0.47f}, {-0.21f, 0.93f}, {0.26f, 0.95f}}, 0.93f, 0.85f),
        Panel({{0.27f, 0.94f}, {-0.21f, 0.94f}, {-0.21f, 1}, {0.25f, 1}}, 0.87f, 0.85f)};
    // Bed appends to the boxes, so assigning the whole list afterwards would lose the bed. The
    // walls end at 0.5, level with the back of the cab's tub.
    Bed(crew, -0.2f, 0.94f, 0.3f, 0.5f);
    crew.pillars = {0.15f};
    crew.lamps = {Head(0.72f, 0.36f, 0.2f), Indicator(0.93f, 0.36f, 0.07f), Fog(0.6f, 0.07f),
                  Tail(0.9f, 0.4f, 0.15f)};
    crew.grille = {0.22f, 0.42f, 0.55f, 3, false, true};
    crew.fenders = Fenders::Square;
    crew.frontBumper = StockBumper::Chrome;
    crew.rearBumper = StockBumper::Steel;
    crew.plateY = 0.16f;
    // This is the middle of the tailgate, which runs from 0.3 to 0.5. The other two recipes that
    // call Bed keep the same relation, so move the plate when the wall heights change.
    crew.rearPlateY = 0.4f;
    crew.roof = {0.25f, -0.2f, 0.84f};
    all.push_back(crew);

    CarRecipe tourer = Named("full-size-suv");
    tourer.blocks = {
        Tub({{-1, 0}, {0.95f, 0}, {1, 0.12f}, {1, 0.43f}, {0.45f, 0.48f}, {-1, 0.5f}}, 1, 0.96f),
        Glass({{0.46f, 0.46f}, {-0.98f, 0.46f}, {-0.98f, 0.94f}, {0.12f, 0.96f}}, 0.92f, 0.82f),
        Panel({{0.13f, 0.95f}, {-0.98f, 0.95f}, {-0.98f, 1}, {0.11f, 1}}, 0.84f, 0.82f)};
    tourer.pillars = {-0.2f, -0.62f};
    // One mirrored run gives both roof rails, 0.02 above the roof surface.
    tourer.bars = {{{0.72f, 1.02f, 0.05f}, {0.72f, 1.02f, -0.92f}}};
    tourer.barRadiusM = 0.02f;
    tourer.lamps = {Head(0.7f, 0.37f, 0.2f), Indicator(0.9f, 0.37f), Tail(0.88f, 0.44f, 0.15f)};
    tourer.grille = {0.21f, 0.42f, 0.5f, 6, true, true};
    tourer.fenders = Fenders::Square;
    tourer.skirt = StockSkirt::Sill;
    tourer.plateY = 0.15f;
    tourer.rearPlateY = 0.3f;
    tourer.roof = {0.1f, -0.95f, 0.8f};
    all.push_back(tourer);

    CarRecipe trophy = Named("trophy-truck");
    // The low rear tub carries no Bed: the side boxes, bars and lying spare below fill the space
    // behind the cab.
    trophy.blocks = {
        Tub({{-0.3f, 0}, {0.9f, 0}, {1, 0.15f}, {0.98f, 0.3f}, {0.3f, 0.45f}, {-0.3f, 0.47f}}, 0.9f,
            0.85f),
        Tub({{-1, 0.05f}, {-0.3f, 0}, {-0.3f, 0.28f}, {-0.95f, 0.3f}}, 0.88f, 0.88f),
        Glass({{0.3f, 0.44f}, {-0.29f, 0.44f}, {-0.29f, 0.9f}, {0.03f, 0.92f}}, 0.82f, 0.72f),
        Panel({{0.04f, 0.91f}, {-0.29f, 0.91f}, {-0.29f, 1}, {0.02f, 1}}, 0.74f, 0.72f)};
    trophy.boxes = {PaintBox({0.8f, 0.36f, -0.65f}, {0.1f, 0.12f, 0.66f}, true)};
    // The long pair falls from the cab's roof to the tail. The second pair rises to meet it near z
    // -0.62, where the long bar is about 0.70 high. The two unmirrored runs tie left to right at
    // those joints.
    trophy.bars = {{{0.68f, 1, -0.29f}, {0.64f, 0.4f, -0.96f}},
                   {{0.7f, 0.3f, -0.58f}, {0.67f, 0.72f, -0.62f}},
                   {{-0.64f, 0.4f, -0.96f}, {0.64f, 0.4f, -0.96f}, false},
                   {{-0.67f, 0.72f, -0.62f}, {0.67f, 0.72f, -0.62f}, false}};
    trophy.barRadiusM = 0.03f;
    trophy.spare = {true, {0, 0.3f, -0.66f}, true};
    trophy.lamps = {Head(0.45f, 0.28f, 0.14f), Head(0.2f, 0.26f, 0.12f, true),
                    Tail(0.7f, 0.28f, 0.1f)};
    trophy.grille = {0.06f, 0.2f, 0.35f, 4, true};
    trophy.fenders = Fenders::Round;
    trophy.frontBumper = trophy.rearBumper = StockBumper::Tube;
    trophy.bumperY = 0.05f;
    trophy.plateY = 0.22f;
    trophy.rearPlateY = 0.2f;
    trophy.roof = {0.02f, -0.29f, 0.7f};
    all.push_back(trophy);

    CarRecipe field = Named("field-utility");
    // Both tub widths are 1, so the sides stand upright. The glass stops at -0.75, leaving a short
    // deck that carries the canvas box, whose underside is at the tub's top of 0.47.
    field.blocks = {
        Tub({{-1, 0}, {0.95f, 0}, {1, 0.1f}, {1, 0.42f}, {0.35f, 0.47f}, {-1, 0.47f}}, 1, 1),
        Glass({{0.35f, 0.46f}, {-0.75f, 0.46f}, {-0.75f, 0.88f}, {0.25f, 0.9f}}, 0.85f, 0.82f),
        Panel({{0.26f, 0.89f}, {-0.76f, 0.89f}, {-0.76f, 1}, {0.26f, 1}}, 0.86f, 0.86f)};
    field.boxes = {TrimBox({0, 0.475f, 0.68f}, {1, 0.01f, 0.3f}, tones::kDark),
                   TrimBox({0, 0.56f, -0.88f}, {1.7f, 0.18f, 0.2f}, tones::kCanvas)};
    field.pillars = {-0.25f};
    field.lamps = {Head(0.78f, 0.36f, 0.13f), Indicator(0.6f, 0.36f, 0.07f),
                   Tail(0.88f, 0.4f, 0.1f)};
    field.grille = {0.18f, 0.42f, 0.5f, 8, true};
    field.frontBumper = field.rearBumper = StockBumper::Steel;
    field.plateY = 0.13f;
    field.rearPlateY = 0.28f;
    field.roof = {0.25f, -0.75f, 0.84f};
    all.push_back(field);

    CarRecipe work = Named("work-pickup");
    work.blocks = {
        Tub({{0.05f, 0}, {0.95f, 0}, {1, 0.12f}, {1, 0.45f}, {0.6f, 0.5f}, {0.05f, 0.51f}}, 0.98f,
            0.96f),
        Tub({{-1, 0.02f}, {0.03f, 0}, {0.03f, 0.3f}, {-1, 0.3f}}, 0.98f, 0.98f),
        Glass({{0.58f, 0.48f}, {0.06f, 0.48f}, {0.06f, 0.94f}, {0.3f, 0.96f}}, 0.9f, 0.84f),
        Panel({{0.31f, 0.95f}, {0.06f, 0.95f}, {0.06f, 1}, {0.29f, 1}}, 0.86f, 0.84f)};
    // The walls rise to 0.54, a little above the cab tub's 0.51, and the rear plate at 0.42 is the
    // middle of the tailgate.
    Bed(work, 0.03f, 0.92f, 0.3f, 0.54f);
    work.lamps = {Head(0.7f, 0.38f, 0.18f), Indicator(0.9f, 0.38f, 0.07f),
                  Tail(0.88f, 0.44f, 0.12f)};
    work.grille = {0.22f, 0.42f, 0.55f, 4};
    work.frontBumper = work.rearBumper = StockBumper::Steel;
    work.plateY = 0.15f;
    work.rearPlateY = 0.42f;
    work.roof = {0.29f, 0.06f, 0.82f};
    work.specials = SpecialSet::PickupCabins;
    all.push_back(work);

    CarRecipe wagon = Named("expedition-wagon");
    wagon.blocks = {
        Tub({{-1, 0}, {0.95f, 0}, {1, 0.1f}, {1, 0.42f}, {0.5f, 0.47f}, {-1, 0.48f}}, 1, 0.98f),
        Glass({{0.5f, 0.46f}, {-0.99f, 0.46f}, {-0.99f, 0.93f}, {0.3f, 0.95f}}, 0.95f, 0.9f),
        Panel({{0.31f, 0.94f}, {-0.99f, 0.94f}, {-0.99f, 1}, {0.29f, 1}}, 0.92f, 0.9f)};
    wagon.pillars = {0, -0.5f};
    wagon.lamps = {Head(0.7f, 0.35f, 0.19f, true), Indicator(0.45f, 0.35f, 0.07f),
                   Tail(0.88f, 0.4f, 0.12f)};
    wagon.grille = {0.2f, 0.4f, 0.5f, 4, false, true};
    wagon.fenders = Fenders::Square;
    wagon.snorkel = true;
    // The wheel hangs to the +x side rather than in the middle of the rear face.
    wagon.spare = {true, {0.55f, 0.44f, -1}};
    wagon.frontBumper = wagon.rearBumper = StockBumper::Steel;
    wagon.plateY = 0.14f;
    wagon.rearPlateY = 0.18f;
    wagon.roof = {0.28f, -0.98f, 0.88f};
    all.push_back(wagon);

    CarRecipe lifted = Named("lifted-pickup");
    lifted.blocks = {
        Tub({{-0.25f, 0}, {0.95f, 0}, {1, 0.1f}, {1, 0.4f}, {0.55f, 0.45f}, {-0.25f, 0.46f}}, 0.92f,
            0.9f),
        Tub({{-1, 0.02f}, {-0.23f, 0}, {-0.23f, 0.3f}, {-1, 0.3f}}, 0.92f, 0.92f),
        Glass({{0.53f, 0.44f}, {-0.24f, 0.44f}, {-0.24f, 0.92f}, {0.22f, 0.94f}}, 0.85f, 0.78f),
        Panel({{0.23f, 0.93f}, {-0.24f, 0.93f}, {-0.24f, 1}, {0.21f, 1}}, 0.8f, 0.78f)};
    Bed(lifted, -0.23f, 0.86f, 0.3f, 0.46f);
    lifted.pillars = {0.12f};
    // The mirrored posts start at y 0.46, the top of the bed walls, and the unmirrored bar joins
    // their upper ends at x -0.75 and 0.75. Raising the walls means raising the feet of the posts.
    lifted.bars = {{{0.8f, 0.46f, -0.3f}, {0.75f, 0.8f, -0.35f}},
                   {{-0.75f, 0.8f, -0.35f}, {0.75f, 0.8f, -0.35f}, false}};
    lifted.barRadiusM = 0.035f;
    lifted.lamps = {Head(0.65f, 0.33f, 0.2f), Indicator(0.88f, 0.33f), Tail(0.82f, 0.38f, 0.14f)};
    lifted.grille = {0.18f, 0.4f, 0.6f, 2, false, true};
    lifted.fenders = Fenders::Square;
    lifted.frontBumper = lifted.rearBumper = StockBumper::Steel;
    lifted.plateY = 0.13f;
    lifted.rearPlateY = 0.38f;
    lifted.roof = {0.21f, -0.24f, 0.76f};
    all.push_back(lifted);

    CarRecipe jeep = Named("trail-jeep");
    // The tub is only 0.85 wide per half, nearly flush with the glass at 0.84, so the sides rise
    // almost straight and the fenders have room outside them.
    jeep.blocks = {
        Tub({{-1, 0}, {0.95f, 0}, {1, 0.1f}, {1, 0.44f}, {0.35f, 0.47f}, {-1, 0.48f}}, 0.85f,
            0.85f),
        Glass({{0.35f, 0.46f}, {-0.98f, 0.46f}, {-0.98f, 0.93f}, {0.22f, 0.95f}}, 0.84f, 0.82f),
        Panel({{0.23f, 0.94f}, {-0.98f, 0.94f}, {-0.98f, 1}, {0.21f, 1}}, 0.84f, 0.82f)};
    jeep.pillars = {-0.35f};
    jeep.lamps = {Head(0.6f, 0.33f, 0.19f, true), Indicator(0.92f, 0.3f), Tail(0.8f, 0.38f, 0.12f)};
    jeep.grille = {0.18f, 0.42f, 0.4f, 7, true};
    jeep.fenders = Fenders::Square;
    jeep.spare = {true, {0, 0.56f, -1}};
    jeep.frontBumper = jeep.rearBumper = StockBumper::Steel;
    jeep.plateY = 0.13f;
    jeep.rearPlateY = 0.14f;
    jeep.roof = {0.2f, -0.97f, 0.8f};
    jeep.specials = SpecialSet::JeepGrille;
    all.push_back(jeep);

    CarRecipe raid = Named("raid-prototype");
    // The cabin is narrow, from 0.6 down to 0.45 on a tub of up to 1, and sits mid-body with the
    // tail sloping away behind it.
    raid.blocks = {
        Tub({{-1, 0.05f},
             {0.9f, 0},
             {1, 0.15f},
             {0.95f, 0.32f},
             {0.2f, 0.45f},
             {-0.6f, 0.48f},
             {-1, 0.4f}},
            1, 0.9f),
        Glass({{0.22f, 0.43f}, {-0.45f, 0.43f}, {-0.35f, 0.93f}, {-0.05f, 0.95f}}, 0.6f, 0.45f),
        Panel({{-0.04f, 0.94f}, {-0.35f, 0.94f}, {-0.34f, 1}, {-0.05f, 1}}, 0.47f, 0.45f)};
    // The box starts at the roof and rises to y 1.08, so this model stands taller than its nominal
    // height.
    raid.boxes = {PaintBox({0, 1.04f, -0.2f}, {0.2f, 0.08f, 0.16f})};
    raid.spare = {true, {0, 0.48f, -0.72f}, true};
    raid.lamps = {Head(0.62f, 0.28f, 0.12f), Fog(0.35f, 0.28f, 0.1f), Tail(0.8f, 0.33f, 0.1f)};
    raid.grille = {0.05f, 0.15f, 0.3f, 2};
    raid.fenders = Fenders::Round;
    raid.frontBumper = raid.rearBumper = StockBumper::Skid;
    raid.bumperY = 0.04f;
    raid.plateY = 0.2f;
    raid.rearPlateY = 0.2f;
    raid.roof = {-0.05f, -0.34f, 0.45f};
    all.push_back(raid);

    return all;
}

} // namespace

// The recipes are built on the first call and then never change, so references and pointers into
// the list stay valid for the rest of the run.
const std::vector<CarRecipe>& CarRecipes() {
    static const std::vector<CarRecipe> recipes = MakeRecipes();
    return recipes;
}

// The match is exact, including case, and the first recipe with the name wins, so a duplicate
// further down would never be found.
const CarRecipe* FindCarRecipe(std::string_view name) {
    for (const CarRecipe& recipe : CarRecipes())
        if (recipe.name == name) return &recipe;
    return nullptr;
}

} // namespace scenes
