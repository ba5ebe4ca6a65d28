// The body-kit styles and their placing. Reference frames, metres:
//   bumpers:  the body's face at z = 0, outwards +z, the bumper's middle at y = 0, 1.9 wide;
//   skirts:   both sides at x = +-0.95, the floor at y = 0, one unit long from z = -0.5 to 0.5;
//   roof:     the roof top at y = 0, its middle at z = 0 (boxes) or its front edge (light
//             bars), 1.3 wide, boxes 1.6 long.
// A car scales them to its width, the length between its wheels and its roof.
#include "scenes/BodyKitBuilder.h"

#include "platform/render/MeshRenderer.h"
#include "scenes/CarShapes.h"
#include "scenes/CarTones.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace scenes {

using namespace carshapes;
using engine::GameObject;

namespace {

// The sizes the styles are drawn to. BuildBodyKit divides a car's own measure by the matching one
// to get the holder's scale: a car 1.71 m wide gets bumpers scaled by 1.71 / 1.9 = 0.9. A style
// redrawn to another width would no longer meet the car's sides.
constexpr float kBumperWidthM = 1.9f;
constexpr float kSkirtHalfWidthM = 0.95f;
constexpr float kRoofHalfWidthM = 0.65f;
constexpr float kRoofLengthM = 1.6f;

// A style being drawn: its meshes appear as they are first used.
class Draft {
public:
    // Asking for a mesh is what creates it. A style that never calls lamp() leaves that pointer
    // null, and AddKitPiece then adds no lamp child for it.
    Mesh& paint() { return Get(paint_, "KitPaint"); }
    Mesh& trim() { return Get(trim_, "KitTrim"); }
    Mesh& lamp() { return Get(lamp_, "KitLamp"); }
    // Finishes just the meshes that were asked for, and must come after the last shape is drawn.
    // The result is filled by position, so paint, trim, lamp has to stay in the order KitPiece
    // expects. The pieces share ownership with the draft, so the meshes outlive it.
    KitPiece Done() {
        for (auto* mesh : {&paint_, &trim_, &lamp_})
            if (*mesh) Finish(**mesh);
        return {paint_, trim_, lamp_};
    }

private:
    // The pointer is taken by reference so that the new mesh lands in the member. Later calls
    // return that same mesh, which lets a style mix several shapes and colours in one of them.
    static Mesh& Get(std::shared_ptr<Mesh>& mesh, const char* name) {
        if (!mesh) mesh = NewMesh(name);
        return *mesh;
    }
    std::shared_ptr<Mesh> paint_, trim_, lamp_;
};

using Style = std::function<void(Draft&)>;

KitPiece Make(const Style& style) {
    Draft draft;
    // Calling an empty std::function would throw, so a nullptr entry in a style list skips the
    // drawing and becomes a piece with three null meshes.
    if (style) style(draft);
    return draft.Done();
}

// Joins consecutive points, so n points give n - 1 tubes, and a single point or none gives
// nothing. The path is left open: to close a ring, repeat the first point at the end, as Basket
// does for its rail.
void Bars(Mesh& mesh, std::initializer_list<Vector3> points, float radius, Color color) {
    const Vector3* previous = nullptr;
    for (const Vector3& p : points) {
        if (previous) Tube(mesh, *previous, p, radius, 6, color);
        previous = &p;
    }
}

// The same bars again on the other side.
void MirroredBars(Mesh& mesh, std::initializer_list<Vector3> points, float radius, Color color) {
    // Draws the path as given, then again with x negated: a bar at x = 0.35 gets a twin at -0.35.
    // The two halves are never joined to each other, so a bar that crosses the middle goes through
    // Bars, and a path lying on x = 0 would be drawn twice in the same place.
    Bars(mesh, points, radius, color);
    const Vector3* previous = nullptr;
    for (const Vector3& p : points) {
        if (previous)
            Tube(mesh, {-previous->x, previous->y, previous->z}, {-p.x, p.y, p.z}, radius, 6,
                 color);
        // Points into the initializer list, which lives until the call returns, so no copy is
        // needed.
        previous = &p;
    }
}

void RoundLamp(Draft& d, Vector3 at, float radius, Color colour = tones::kHeadLamp) {
    // `at` lies on the lamp's axis near its front. The lens ends 0.03 ahead of it and the housing
    // 0.022, so the lens stands 8 mm proud and is not hidden by the housing's wider end. A lamp of
    // radius 0.09 has a housing of radius 0.106, which matters when spacing lamps or placing
    // brackets.
    Tube(d.lamp(), at, at + Vector3{0, 0, 0.03f}, radius, 10, colour);
    Tube(d.trim(), at - Vector3{0, 0, 0.07f}, at + Vector3{0, 0, 0.022f}, radius + 0.016f, 10,
         tones::kBlack);
}

void BaseBar(Draft& d, Color color = tones::kBlack, float height = 0.2f) {
    // Half the 0.12 depth is 0.06, so the back of the bar lies on the body's face at z = 0. With
    // the default height its top is at y = 0.1, which brackets and uprights must reach down to.
    Box(d.trim(), {0, 0, 0.06f}, {1.8f, height, 0.12f}, color);
}

void Shackles(Draft& d, float x, float y, float z) {
    for (float s : {-1.f, 1.f})
        Box(d.trim(), {s * x, y, z}, {0.03f, 0.08f, 0.07f}, tones::kRed);
}

void Tyre(Draft& d, Vector3 a, Vector3 b, float radius) {
    // The axis runs from a to b, and b is the end that shows. The steel hub starts 0.02 inside b
    // and ends 0.008 beyond it, so it is visible over the rubber. The two points must differ,
    // because the direction between them is normalized.
    Tube(d.trim(), a, b, radius, 12, tones::kRubber);
    Vector3 face = b + (b - a).Normalized() * 0.008f;
    Tube(d.trim(), b - (b - a).Normalized() * 0.02f, face, radius * 0.55f, 10, tones::kSteel);
}

void Jerrycan(Mesh& mesh, Vector3 base, Color color) {
    // `base` is the middle of the can's underside: half the height of 0.34 is added here, so
    // callers pass the height of the surface the can stands on.
    Box(mesh, base + Vector3{0, 0.17f, 0}, {0.16f, 0.34f, 0.1f}, color);
    Box(mesh, base + Vector3{0, 0.36f, 0}, {0.1f, 0.03f, 0.05f}, color);
}

// --- Bumpers: stock ---------------------------------------------------------------------------

std::vector<Style> StockBumperStyles() {
    // FrontBumper and RearBumper index this list with the StockBumper value, so the order of the
    // entries must follow that enum. Both ends of the car use the same list, and there is no empty
    // entry.
    return {
        [](Draft& d) { // plastic
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.26f, 0.14f}, tones::kBlack);
            Box(d.trim(), {0, -0.12f, 0.1f}, {1.7f, 0.04f, 0.12f}, tones::kDark);
        },
        [](Draft& d) { // chrome
            Box(d.trim(), {0, 0, 0.05f}, {1.86f, 0.14f, 0.1f}, tones::kChrome);
            for (float s : {-1.f, 1.f})
                Box(d.trim(), {s * 0.9f, 0, -0.04f}, {0.08f, 0.14f, 0.18f}, tones::kChrome);
            // The chrome ends at z = 0.1 and this strip runs from 0.1 to 0.104. Thin details sit
            // slightly in front of the surface they decorate throughout the styles, since two
            // faces at the same depth would flicker.
            Box(d.trim(), {0, 0, 0.102f}, {1.7f, 0.03f, 0.004f}, tones::kBlack);
        },
        [](Draft& d) { // steel
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.22f, 0.14f}, tones::kDark);
            Shackles(d, 0.5f, -0.04f, 0.16f);
        },
        [](Draft& d) { // painted
            // Body-coloured shapes go into the paint mesh, which AddKitPiece gives the paint
            // material, and are drawn in white. The tones are used only in the trim and lamp
            // meshes.
            Box(d.paint(), {0, 0, 0.07f}, {1.9f, 0.26f, 0.14f}, Color::White());
            Box(d.trim(), {0, -0.05f, 0.141f}, {1.f, 0.08f, 0.004f}, tones::kBlack, {}, kPosZ);
        },
        [](Draft& d) { // tube
            Tube(d.trim(), {-0.7f, 0, 0.12f}, {0.7f, 0, 0.12f}, 0.035f, 6, tones::kSteel);
            for (float s : {-1.f, 1.f})
                Tube(d.trim(), {s * 0.55f, 0, 0.12f}, {s * 0.55f, 0, -0.05f}, 0.03f, 6,
                     tones::kSteel);
        },
        [](Draft& d) { // skid plate
            Box(d.trim(), {0, 0.02f, 0.05f}, {1.8f, 0.18f, 0.1f}, tones::kBlack);
            Box(d.trim(), {0, -0.1f, 0.18f}, {1.1f, 0.03f, 0.34f}, tones::kSteel,
                Quaternion::Euler(-18, 0, 0));
        },
    };
}

// --- Bumpers: front ---------------------------------------------------------------------------

std::vector<Style> FrontBumperStyles() {
    // The lambdas capture r by value because they are called after this function has returned. A
    // reference to it would dangle by then.
    const float r = 0.03f;
    // An entry's position is its variant number. The leading nullptr is never looked up, as
    // FrontBumper answers variant 0 from the stock list, but it keeps the tube bull bar at 1 and
    // the ram at 14. There must be at least kFrontBumperCount entries, or the lookup in
    // BuildBodyKit throws.
    return {
        nullptr,        // variant 0 is the car's stock bumper
        [r](Draft& d) { // tube bull bar
            BaseBar(d);
            MirroredBars(d.trim(), {{0.35f, -0.08f, 0.15f}, {0.35f, 0.45f, 0.13f}}, r,
                         tones::kBlack);
            MirroredBars(d.trim(), {{0.62f, 0, 0.15f}, {0.35f, 0.3f, 0.14f}}, r, tones::kBlack);
            Bars(d.trim(), {{-0.35f, 0.45f, 0.13f}, {0.35f, 0.45f, 0.13f}}, r, tones::kBlack);
            Bars(d.trim(), {{-0.62f, 0, 0.15f}, {0.62f, 0, 0.15f}}, r, tones::kBlack);
        },
        [r](Draft& d) { // grille guard
            BaseBar(d, tones::kDark);
            // Two x values mirrored give four uprights. The outer pair stands at 0.55, which is
            // where both cross bars end, so these numbers have to change together.
            for (float x : {0.2f, 0.55f})
                MirroredBars(d.trim(), {{x, 0, 0.16f}, {x, 0.62f, 0.14f}}, r, tones::kBlack);
            Bars(d.trim(), {{-0.55f, 0.62f, 0.14f}, {0.55f, 0.62f, 0.14f}}, r, tones::kBlack);
            Bars(d.trim(), {{-0.55f, 0.32f, 0.15f}, {0.55f, 0.32f, 0.15f}}, r, tones::kBlack);
        },
        [](Draft& d) { // winch bumper
            Box(d.trim(), {0, 0, 0.09f}, {1.9f, 0.3f, 0.18f}, tones::kDark);
            // The drum reaches from z = 0.17 to 0.31. Its back is sunk 1 cm into the box, whose
            // front is at 0.18, and the steel plate begins where the drum ends.
            Tube(d.trim(), {-0.2f, 0.02f, 0.24f}, {0.2f, 0.02f, 0.24f}, 0.07f, 8, tones::kBlack);
            Box(d.trim(), {0, 0.02f, 0.32f}, {0.26f, 0.07f, 0.02f}, tones::kSteel);
            Shackles(d, 0.62f, 0, 0.2f);
        },
        [r](Draft& d) { // prerunner
            BaseBar(d, tones::kBlack, 0.16f);
            // Three points give two tubes a side: one rises outwards to the bend at z = 0.22, the
            // next sweeps back to -0.04. That end is behind the body's face, so the tube seems to
            // run into the car. The cross bar below ends at the same two bends.
            MirroredBars(d.trim(),
                         {{0.6f, -0.04f, 0.13f}, {0.6f, 0.2f, 0.22f}, {0.93f, 0.26f, -0.04f}}, r,
                         tones::kChrome);
            Bars(d.trim(), {{-0.6f, 0.2f, 0.22f}, {0.6f, 0.2f, 0.22f}}, r, tones::kChrome);
        },
        [](Draft& d) { // stubby
            Box(d.trim(), {0, 0, 0.09f}, {1.2f, 0.26f, 0.18f}, tones::kDark);
            // The side's sign multiplies both the offset and the angle, which makes the two wings
            // mirror images. With the sign on the offset alone, both would turn the same way.
            for (float s : {-1.f, 1.f})
                Box(d.trim(), {s * 0.76f, 0.02f, 0.03f}, {0.34f, 0.2f, 0.08f}, tones::kDark,
                    Quaternion::Euler(0, s * -25, 0));
            Shackles(d, 0.4f, 0.03f, 0.2f);
        },
        [](Draft& d) { // bar with two lamps
            BaseBar(d);
            for (float s : {-1.f, 1.f}) {
                // The bracket spans y = 0.08 to 0.18. It starts inside the bar, whose top is at
                // 0.1, and ends inside the lamp housing, whose lowest point is 0.24 - 0.106 =
                // 0.134, so there is no gap at either end.
                Box(d.trim(), {s * 0.45f, 0.13f, 0.1f}, {0.05f, 0.1f, 0.05f}, tones::kBlack);
                RoundLamp(d, {s * 0.45f, 0.24f, 0.1f}, 0.09f);
            }
        },
        [](Draft& d) { // sport bumper, painted
            Box(d.paint(), {0, 0, 0.08f}, {1.9f, 0.28f, 0.16f}, Color::White());
            Box(d.trim(), {0, -0.15f, 0.13f}, {1.9f, 0.03f, 0.14f}, tones::kBlack);
            // Three openings, the middle one wider. The exact comparison with zero works because x
            // comes straight from the literals in this list and is not computed.
            for (float x : {-0.6f, 0.f, 0.6f})
                Box(d.trim(), {x, -0.03f, 0.161f}, {x == 0 ? 0.5f : 0.28f, 0.1f, 0.004f},
                    tones::kBlack, {}, kPosZ);
        },
        [](Draft& d) { // skid plate and bar
            BaseBar(d, tones::kSteel);
            Box(d.trim(), {0, -0.14f, 0.22f}, {1.2f, 0.03f, 0.42f}, tones::kSteel,
                Quaternion::Euler(-15, 0, 0));
        },
        [r](Draft& d) { // roo bar
            BaseBar(d);
            // One path goes up the left side, over the top and down the right: six points, five
            // tubes. It already covers both sides, so it must not be mirrored, unlike the pair of
            // inner uprights.
            Bars(d.trim(),
                 {{-0.9f, -0.05f, 0.12f},
                  {-0.9f, 0.35f, 0.1f},
                  {-0.45f, 0.45f, 0.16f},
                  {0.45f, 0.45f, 0.16f},
                  {0.9f, 0.35f, 0.1f},
                  {0.9f, -0.05f, 0.12f}},
                 r, tones::kChrome);
            MirroredBars(d.trim(), {{0.15f, 0, 0.16f}, {0.15f, 0.45f, 0.16f}}, r, tones::kChrome);
        },
        [r](Draft& d) { // nudge bar
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.24f, 0.14f}, tones::kBlack);
            Bars(d.trim(),
                 {{-0.3f, 0, 0.16f}, {-0.3f, 0.3f, 0.17f}, {0.3f, 0.3f, 0.17f}, {0.3f, 0, 0.16f}},
                 r, tones::kBlack);
        },
        [](Draft& d) { // double tube
            for (float y : {-0.07f, 0.07f})
                Tube(d.trim(), {-0.92f, y, 0.12f}, {0.92f, y, 0.12f}, 0.04f, 6, tones::kSteel);
            for (float s : {-1.f, 1.f})
                Box(d.trim(), {s * 0.6f, 0, 0.05f}, {0.05f, 0.22f, 0.12f}, tones::kDark);
        },
        [](Draft& d) { // plate bumper with LED strip
            Box(d.trim(), {0, 0, 0.08f}, {1.9f, 0.28f, 0.16f}, tones::kBlack);
            // Amber and white lights share the lamp mesh and so one material. What sets them apart
            // is the colour passed with the shape.
            Box(d.lamp(), {0, 0.06f, 0.161f}, {1.2f, 0.04f, 0.004f}, tones::kLedLamp, {}, kPosZ);
            for (float s : {-1.f, 1.f})
                Box(d.lamp(), {s * 0.85f, -0.06f, 0.161f}, {0.12f, 0.05f, 0.004f},
                    tones::kAmberLamp, {}, kPosZ);
        },
        [](Draft& d) { // rally lamp bar
            BaseBar(d);
            Tube(d.trim(), {-0.62f, 0.24f, 0.16f}, {0.62f, 0.24f, 0.16f}, 0.025f, 6, tones::kBlack);
            // The lamps need no brackets: the bar runs at the height of their centres and at z =
            // 0.16, inside housings that reach from 0.13 to 0.222.
            for (float x : {-0.5f, -0.17f, 0.17f, 0.5f})
                RoundLamp(d, {x, 0.24f, 0.2f}, 0.08f, tones::kFogLamp);
        },
        [](Draft& d) { // ram
            Box(d.trim(), {0, 0, 0.12f}, {1.9f, 0.34f, 0.24f}, tones::kDark);
            // Five ribs, from x = -0.4 to 0.4 in steps of 0.2. They start at z = 0.23, 1 cm inside
            // the front of the box at 0.24.
            for (int i = -2; i <= 2; ++i)
                Box(d.trim(), {0.2f * static_cast<float>(i), 0, 0.27f}, {0.07f, 0.3f, 0.08f},
                    tones::kSteel);
            Box(d.trim(), {0, 0.12f, 0.242f}, {1.7f, 0.03f, 0.004f}, tones::kOrange, {}, kPosZ);
        },
    };
}

// --- Bumpers: rear ----------------------------------------------------------------------------

std::vector<Style> RearBumperStyles() {
    // Rear styles are drawn in the same frame as the front ones, with outwards as +z. BuildBodyKit
    // turns their holder by 180 degrees, which also swaps left and right: what is drawn at x =
    // 0.75 ends up at -0.75 on the car (before scaling).
    const float r = 0.034f;
    return {
        nullptr,
        [r](Draft& d) { // tube bar
            Bars(d.trim(), {{-0.85f, 0, 0.12f}, {0.85f, 0, 0.12f}}, r, tones::kSteel);
            for (float s : {-1.f, 1.f})
                Tube(d.trim(), {s * 0.6f, 0, 0.12f}, {s * 0.6f, 0, -0.04f}, 0.03f, 6,
                     tones::kSteel);
        },
        [](Draft& d) { // tow hitch
            Box(d.trim(), {0, 0, 0.06f}, {1.8f, 0.2f, 0.12f}, tones::kDark);
            Box(d.trim(), {0, -0.06f, 0.2f}, {0.08f, 0.08f, 0.18f}, tones::kBlack);
            // The ball stands on the drawbar: its foot at y = -0.02 is the drawbar's top, and z =
            // 0.27 is just short of the drawbar's end at 0.29.
            Tube(d.trim(), {0, -0.02f, 0.27f}, {0, 0.05f, 0.27f}, 0.035f, 8, tones::kChrome);
        },
        [](Draft& d) { // tyre carrier
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.22f, 0.14f}, tones::kDark);
            // The post rises from the bumper and the arm runs inwards above it. The tyre, with its
            // middle at x = 0.33 and a radius of 0.34, reaches from -0.01 to 0.67 and so clears
            // the post at 0.75. A bigger tyre needs the post moved too.
            Bars(d.trim(), {{0.75f, 0, 0.16f}, {0.75f, 0.8f, 0.16f}, {-0.1f, 0.8f, 0.16f}}, 0.035f,
                 tones::kBlack);
            Tyre(d, {0.33f, 0.48f, 0.18f}, {0.33f, 0.48f, 0.42f}, 0.34f);
        },
        [](Draft& d) { // plated with lamps
            Box(d.trim(), {0, 0, 0.08f}, {1.9f, 0.28f, 0.16f}, tones::kBlack);
            for (float s : {-1.f, 1.f}) {
                Box(d.lamp(), {s * 0.72f, 0.03f, 0.161f}, {0.22f, 0.09f, 0.004f}, tones::kTailLamp,
                    {}, kPosZ);
                Box(d.lamp(), {s * 0.45f, 0.03f, 0.161f}, {0.08f, 0.09f, 0.004f}, tones::kWhite, {},
                    kPosZ);
            }
        },
        [](Draft& d) { // step bumper
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.24f, 0.14f}, tones::kDark);
            // Bumper, tread and pad are stacked with a slight overlap: the bumper's top is at
            // 0.12, the tread spans 0.115 to 0.135 and the pad 0.134 to 0.14. Changing the
            // bumper's height means moving both layers above it.
            Box(d.trim(), {0, 0.125f, 0.12f}, {1.3f, 0.02f, 0.24f}, tones::kChrome);
            Box(d.trim(), {0, 0.137f, 0.15f}, {0.5f, 0.006f, 0.14f}, tones::kBlack);
        },
        [](Draft& d) { // roll pan, painted
            Box(d.paint(), {0, 0.02f, 0.05f}, {1.9f, 0.26f, 0.1f}, Color::White());
            for (float x : {-0.36f, -0.12f, 0.12f, 0.36f})
                Box(d.trim(), {x, -0.1f, 0.09f}, {0.03f, 0.09f, 0.1f}, tones::kBlack);
        },
        [](Draft& d) { // jerrycan holders
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.22f, 0.14f}, tones::kDark);
            for (float s : {-1.f, 1.f}) {
                // The base height of 0.11 is the top of the bumper, half of its 0.22. The strap
                // drawn next starts at z = 0.27, exactly the front of the can, so it lies across
                // it.
                Jerrycan(d.trim(), {s * 0.62f, 0.11f, 0.22f}, s < 0 ? tones::kOlive : tones::kRed);
                Box(d.trim(), {s * 0.62f, 0.3f, 0.28f}, {0.2f, 0.03f, 0.02f}, tones::kBlack);
            }
        },
        [](Draft& d) { // twin tow hooks
            Tube(d.trim(), {-0.9f, 0, 0.1f}, {0.9f, 0, 0.1f}, 0.05f, 6, tones::kBlack);
            for (float s : {-1.f, 1.f}) {
                Box(d.trim(), {s * 0.45f, -0.08f, 0.16f}, {0.04f, 0.12f, 0.05f}, tones::kRed);
                Box(d.trim(), {s * 0.45f, -0.13f, 0.2f}, {0.04f, 0.03f, 0.1f}, tones::kRed);
            }
        },
        [r](Draft& d) { // prerunner
            Box(d.trim(), {0, -0.02f, 0.06f}, {1.5f, 0.16f, 0.12f}, tones::kBlack);
            MirroredBars(d.trim(),
                         {{0.55f, -0.04f, 0.12f}, {0.55f, 0.22f, 0.2f}, {0.92f, 0.3f, -0.04f}}, r,
                         tones::kChrome);
            Bars(d.trim(), {{-0.55f, 0.22f, 0.2f}, {0.55f, 0.22f, 0.2f}}, r, tones::kChrome);
        },
    };
}

// --- Side skirts ------------------------------------------------------------------------------

void BothSides(const std::function<void(float)>& side) {
    // The side is passed as a sign for the callback to multiply its x values by. The callback runs
    // before this returns, so the styles may capture their draft by reference.
    side(-1);
    side(1);
}

std::vector<Style> StockSkirtStyles() {
    // Indexed by the StockSkirt value, so the order must follow that enum. Unlike the stock
    // bumpers, the first entry is empty: a car may have no skirts.
    return {
        nullptr,       // none
        [](Draft& d) { // plastic sill
            BothSides([&](float s) {
                Box(d.trim(), {s * 0.945f, 0.06f, 0}, {0.07f, 0.16f, 1}, tones::kBlack);
            });
        },
    };
}

std::vector<Style> SideSkirtStyles() {
    // Along z these styles are drawn in fractions of the distance between the wheels, while x and
    // y are near to metres. On a car with 2.5 m there, a bracket at z = 0.4 sits 1 m from the
    // middle and a pad 0.14 long becomes 0.35 m. Anything that must keep its shape along the car
    // will be stretched.
    return {
        nullptr,
        [](Draft& d) { // tube slider
            BothSides([&](float s) {
                Tube(d.trim(), {s * 1.03f, -0.03f, -0.5f}, {s * 1.03f, -0.03f, 0.5f}, 0.035f, 6,
                     tones::kSteel);
                for (float z : {-0.4f, 0.f, 0.4f})
                    Box(d.trim(), {s * 0.98f, -0.03f, z}, {0.1f, 0.03f, 0.03f}, tones::kDark);
            });
        },
        [](Draft& d) { // flat running board
            BothSides([&](float s) {
                Box(d.trim(), {s * 1.05f, -0.04f, 0}, {0.2f, 0.03f, 1}, tones::kBlack);
            });
        },
        [](Draft& d) { // board with step pads
            BothSides([&](float s) {
                Box(d.trim(), {s * 1.05f, -0.04f, 0}, {0.2f, 0.03f, 1}, tones::kSteel);
                // The pads overlap the board by 1 mm: its top is at y = -0.025 and they start at
                // -0.026, so they seem to lie on it without a gap.
                for (float z : {-0.3f, 0.f, 0.3f})
                    Box(d.trim(), {s * 1.05f, -0.02f, z}, {0.16f, 0.012f, 0.14f}, tones::kBlack);
            });
        },
        [](Draft& d) { // rock slider
            BothSides([&](float s) {
                Box(d.trim(), {s * 1.f, -0.02f, 0}, {0.12f, 0.09f, 1}, tones::kDark);
                // The sign of e sets both the end and the direction of the tilt, so front and rear
                // mirror each other.
                for (float e : {-1.f, 1.f})
                    Box(d.trim(), {s * 1.f, 0.04f, e * 0.5f}, {0.12f, 0.04f, 0.12f}, tones::kDark,
                        Quaternion::Euler(e * 30, 0, 0));
            });
        },
        [](Draft& d) { // double tube
            BothSides([&](float s) {
                Tube(d.trim(), {s * 1.f, -0.01f, -0.5f}, {s * 1.f, -0.01f, 0.5f}, 0.03f, 6,
                     tones::kChrome);
                Tube(d.trim(), {s * 1.09f, -0.05f, -0.46f}, {s * 1.09f, -0.05f, 0.46f}, 0.03f, 6,
                     tones::kChrome);
            });
        },
        [](Draft& d) { // two steps
            BothSides([&](float s) {
                for (float z : {-0.32f, 0.32f}) {
                    Box(d.trim(), {s * 1.04f, -0.06f, z}, {0.18f, 0.04f, 0.24f}, tones::kSteel);
                    Box(d.trim(), {s * 0.98f, -0.02f, z}, {0.06f, 0.06f, 0.04f}, tones::kDark);
                }
            });
        },
        [](Draft& d) { // body-coloured skirt
            BothSides([&](float s) {
                Box(d.paint(), {s * 0.96f, 0.07f, 0}, {0.08f, 0.17f, 1}, Color::White());
                Box(d.trim(), {s * 0.975f, -0.025f, 0}, {0.06f, 0.03f, 1}, tones::kBlack);
            });
        },
        [](Draft& d) { // chequer-plate board
            BothSides([&](float s) {
                // Five plates of length 0.2 with middles at -0.4, -0.2, 0, 0.2 and 0.4 cover -0.5
                // to 0.5 without gap or overlap. Odd plates are steel and even ones chrome, so
                // both ends are chrome. Another count needs a new length and start.
                for (int i = 0; i < 5; ++i)
                    Box(d.trim(), {s * 1.06f, -0.04f, -0.4f + 0.2f * static_cast<float>(i)},
                        {0.22f, 0.025f, 0.2f}, i % 2 ? tones::kSteel : tones::kChrome);
            });
        },
        [](Draft& d) { // lit step
            BothSides([&](float s) {
                Box(d.trim(), {s * 1.03f, -0.05f, 0}, {0.14f, 0.02f, 1}, tones::kBlack);
                // The board ends at x = 1.1, and the strip is centred on that edge so that half of
                // it shows from the side.
                Box(d.lamp(), {s * 1.1f, -0.055f, 0}, {0.012f, 0.012f, 0.9f}, tones::kLedLamp);
            });
        },
    };
}

// --- Roof boxes -------------------------------------------------------------------------------

void Feet(Draft& d) {
    // The feet stand on the roof at y = 0 and end at 0.06, the height where the boxes that use
    // them begin.
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.55f, 0.55f})
            Box(d.trim(), {x, 0.03f, z}, {0.06f, 0.06f, 0.08f}, tones::kBlack);
}

void Basket(Draft& d) {
    Feet(d);
    const float y = 0.08f, top = 0.2f, hx = 0.6f, hz = 0.75f;
    // The first corner is repeated to close the rail, giving four tubes from five points. The same
    // hx and hz place the floor bars and posts below, so the basket can be resized here, but loads
    // placed by other styles use fixed numbers and won't follow.
    Bars(d.trim(),
         {{-hx, top, -hz}, {hx, top, -hz}, {hx, top, hz}, {-hx, top, hz}, {-hx, top, -hz}}, 0.02f,
         tones::kBlack);
    for (float z : {-hz, -0.25f, 0.25f, hz})
        Bars(d.trim(), {{-hx, y, z}, {hx, y, z}}, 0.018f, tones::kBlack);
    for (float x : {-hx, hx})
        for (float z : {-hz, 0.f, hz})
            Bars(d.trim(), {{x, y, z}, {x, top, z}}, 0.016f, tones::kBlack);
}

std::vector<Style> RoofBoxStyles() {
    return {
        nullptr,       // none
        [](Draft& d) { // cargo box
            Feet(d);
            // The profile starts at 0.06, on top of the feet, and peaks at 0.36. The last two
            // numbers of the group after it equal those heights, as they do for the kayak (0.1 and
            // 0.24), so check them when the profile changes.
            Prism(d.trim(),
                  {{-0.78f, 0.06f},
                   {0.74f, 0.06f},
                   {0.82f, 0.14f},
                   {0.68f, 0.34f},
                   {-0.72f, 0.36f},
                   {-0.82f, 0.22f}},
                  {0.44f, 0.4f, 0.06f, 0.36f}, tones::kDark);
        },
        [](Draft& d) { Basket(d); },
        [](Draft& d) { // basket with jerrycans
            Basket(d);
            // Cans at x = -0.3, 0 and 0.3, the middle one red. Their base at 0.09 is just below
            // the top of the basket's floor bars, 0.08 + 0.018 = 0.098, so they don't float.
            for (int i = 0; i < 3; ++i)
                Jerrycan(d.trim(), {-0.3f + 0.3f * static_cast<float>(i), 0.09f, 0.4f},
                         i == 1 ? tones::kRed : tones::kOlive);
        },
        [](Draft& d) { // basket with a spare tyre
            Basket(d);
            // Both points differ only in y, so the tyre lies flat with its hub facing up. Its
            // radius of 0.36 leaves room inside the basket's half width of 0.6.
            Tyre(d, {0, 0.09f, 0.1f}, {0, 0.33f, 0.1f}, 0.36f);
        },
        [](Draft& d) { // folded roof tent
            Feet(d);
            Box(d.trim(), {0, 0.18f, 0}, {1.2f, 0.24f, 1.4f}, tones::kCanvas);
            // The cover is 4 cm larger than the canvas in both directions and starts at y = 0.295,
            // just below the canvas top at 0.3, so it hangs over the edges like a lid.
            Box(d.trim(), {0, 0.31f, 0}, {1.24f, 0.03f, 1.44f}, tones::kDark);
            Bars(d.trim(), {{0.62f, 0.3f, 0.7f}, {0.62f, -0.6f, 0.95f}}, 0.015f, tones::kChrome);
        },
        [](Draft& d) { // slim box
            Feet(d);
            Box(d.trim(), {0, 0.17f, 0}, {0.62f, 0.22f, 1.8f}, tones::kWhite);
            Box(d.trim(), {0, 0.285f, 0}, {0.5f, 0.01f, 1.6f}, tones::kSteel);
        },
        [](Draft& d) { // flat platform with tools
            Feet(d);
            for (float z : {-0.7f, -0.35f, 0.f, 0.35f, 0.7f})
                Box(d.trim(), {0, 0.07f, z}, {1.3f, 0.03f, 0.06f}, tones::kBlack);
            Box(d.trim(), {-0.3f, 0.18f, -0.2f}, {0.5f, 0.2f, 0.35f}, tones::kSteel);
            Box(d.trim(), {0.35f, 0.15f, 0.35f}, {0.35f, 0.14f, 0.3f}, tones::kRed);
            Tube(d.trim(), {0.45f, 0.11f, -0.7f}, {0.45f, 0.11f, 0.1f}, 0.02f, 6, tones::kCanvas);
            Box(d.trim(), {0.45f, 0.11f, -0.8f}, {0.2f, 0.015f, 0.2f}, tones::kDark);
        },
        [](Draft& d) { // kayak on bars
            // The bars' tops are at 0.08 + 0.025 = 0.105 and the hull's lowest point is at 0.1, so
            // it rests on them. At 2.6 long it overhangs the 1.6 reference roof on purpose of its
            // shape, and is scaled with the roof like the boxes.
            for (float z : {-0.45f, 0.45f})
                Bars(d.trim(), {{-0.62f, 0.08f, z}, {0.62f, 0.08f, z}}, 0.025f, tones::kBlack);
            Prism(d.trim(),
                  {{-1.3f, 0.14f}, {0, 0.1f}, {1.3f, 0.14f}, {1.1f, 0.24f}, {-1.1f, 0.24f}},
                  {0.12f, 0.2f, 0.1f, 0.24f}, tones::kOrange);
        },
        [](Draft& d) { // cross bars and rails
            for (float x : {-0.6f, 0.6f})
                Bars(d.trim(), {{x, 0.06f, -0.8f}, {x, 0.06f, 0.8f}}, 0.022f, tones::kChrome);
            // The cross bars lie on the rails: they reach down to 0.068 and the rails up to 0.082.
            // They end at 0.62, just past the rails at 0.6.
            for (float z : {-0.4f, 0.4f})
                Bars(d.trim(), {{-0.62f, 0.09f, z}, {0.62f, 0.09f, z}}, 0.022f, tones::kBlack);
        },
        [](Draft& d) { // basket with luggage
            Basket(d);
            // The three bags have their undersides at y = 0.09, for example 0.2 - 0.22 / 2, the
            // same height as the jerrycans. Their footprints don't meet, so one can be resized
            // only as far as its neighbours allow.
            Box(d.trim(), {-0.25f, 0.2f, 0.2f}, {0.5f, 0.22f, 0.6f}, tones::kOlive);
            Box(d.trim(), {0.3f, 0.17f, -0.3f}, {0.45f, 0.16f, 0.5f}, tones::kPlateBlue);
            Box(d.trim(), {0.25f, 0.16f, 0.45f}, {0.35f, 0.14f, 0.3f}, tones::kRed);
        },
    };
}

// --- Light bars -------------------------------------------------------------------------------

void Mounts(Draft& d, float x) {
    // z = 0 is the roof's front edge here, not its middle, so the mounts and bars are set back to
    // z = -0.05.
    for (float s : {-1.f, 1.f})
        Box(d.trim(), {s * x, 0.05f, -0.05f}, {0.04f, 0.1f, 0.06f}, tones::kBlack);
}

std::vector<Style> LightBarStyles() {
    return {
        nullptr,
        [](Draft& d) { // long LED bar
            Mounts(d, 0.55f);
            Box(d.trim(), {0, 0.12f, -0.05f}, {1.3f, 0.08f, 0.1f}, tones::kBlack);
            Box(d.lamp(), {0, 0.12f, 0.001f}, {1.24f, 0.05f, 0.004f}, tones::kLedLamp, {}, kPosZ);
        },
        [](Draft& d) { // four spots
            Mounts(d, 0.6f);
            Tube(d.trim(), {-0.62f, 0.1f, -0.05f}, {0.62f, 0.1f, -0.05f}, 0.02f, 6, tones::kBlack);
            for (float x : {-0.48f, -0.16f, 0.16f, 0.48f})
                RoundLamp(d, {x, 0.19f, 0}, 0.07f);
        },
        [](Draft& d) { // two big lamps
            Mounts(d, 0.45f);
            Tube(d.trim(), {-0.5f, 0.1f, -0.05f}, {0.5f, 0.1f, -0.05f}, 0.025f, 6, tones::kChrome);
            for (float s : {-1.f, 1.f})
                RoundLamp(d, {s * 0.33f, 0.23f, 0}, 0.12f, tones::kFogLamp);
        },
        [](Draft& d) { // curved LED bar
            Mounts(d, 0.6f);
            const int parts = 5;
            for (int i = 0; i < parts; ++i) {
                // The middle of each fifth, mapped to -1..1: t is -0.8, -0.4, 0, 0.4 and 0.8. The
                // parts are centred, so the bar stays symmetric for another count, though the part
                // width of 0.27 is chosen for five: their middles are 0.248 apart, which leaves a
                // small overlap.
                float t = (static_cast<float>(i) + 0.5f) / parts * 2 - 1;
                // The ends lie further back by 0.12 * t * t, and the angle follows the slope of
                // that curve. At t = 0.8 the slope is 0.24 * 0.8 / 0.62 = 0.31, about 17 degrees,
                // and this gives 17.6. Changing the depth of the curve calls for a new factor.
                float angle = t * 22;
                Vector3 at{t * 0.62f, 0.13f, -0.05f - 0.12f * t * t};
                Quaternion turn = Quaternion::Euler(0, angle, 0);
                Box(d.trim(), at, {0.27f, 0.08f, 0.1f}, tones::kBlack, turn);
                // The offset is turned with the part, so the lens stays 1 mm in front of the
                // housing's own face, which is 0.05 from its middle. Added unturned, it would
                // slide sideways on the outer parts.
                Box(d.lamp(), at + turn * Vector3{0, 0, 0.051f}, {0.25f, 0.05f, 0.004f},
                    tones::kLedLamp, turn, kPosZ);
            }
        },
        [](Draft& d) { // bar with cube lamps
            Mounts(d, 0.4f);
            Box(d.trim(), {0, 0.12f, -0.05f}, {0.9f, 0.07f, 0.09f}, tones::kBlack);
            Box(d.lamp(), {0, 0.12f, 0.0f}, {0.86f, 0.04f, 0.004f}, tones::kLedLamp, {}, kPosZ);
            for (float s : {-1.f, 1.f}) {
                Box(d.trim(), {s * 0.58f, 0.13f, -0.05f}, {0.14f, 0.14f, 0.1f}, tones::kBlack);
                Box(d.lamp(), {s * 0.58f, 0.13f, 0.001f}, {0.1f, 0.1f, 0.004f}, tones::kAmberLamp,
                    {}, kPosZ);
            }
        },
    };
}

std::vector<KitPiece> MakeAll(const std::vector<Style>& styles) {
    std::vector<KitPiece> pieces;
    // Empty styles give a piece too, so a piece keeps the index of its style and variant numbers
    // stay valid.
    for (const Style& style : styles)
        pieces.push_back(Make(style));
    return pieces;
}

GameObject& Variant(GameObject& holder, const std::string& name, int index, bool shown) {
    // The number in the name is the variant's index, so the first is "FrontBumper0". Hidden
    // variants are built in full, and showing another one takes only a change of active flags.
    GameObject& variant = holder.CreateChild(name + std::to_string(index));
    variant.SetActive(shown);
    return variant;
}

} // namespace

// Draws every style once, and the style lists are dropped afterwards. Cars built from the same
// library share these meshes, so the cost does not grow with the number of cars.
BodyKitLibrary::BodyKitLibrary()
    : stockBumpers_(MakeAll(StockBumperStyles())), stockSkirts_(MakeAll(StockSkirtStyles())),
      frontBumpers_(MakeAll(FrontBumperStyles())), rearBumpers_(MakeAll(RearBumperStyles())),
      sideSkirts_(MakeAll(SideSkirtStyles())), roofBoxes_(MakeAll(RoofBoxStyles())),
      lightBars_(MakeAll(LightBarStyles())) {}

const KitPiece& BodyKitLibrary::FrontBumper(int variant, StockBumper stock) const {
    // Variant 0 is whatever the recipe's car has from stock, the others are the same for any car.
    // at() throws std::out_of_range for a number past the list, and for a negative one as well,
    // since it turns into a huge index.
    return variant == 0 ? stockBumpers_.at(static_cast<size_t>(stock)) : frontBumpers_.at(variant);
}

const KitPiece& BodyKitLibrary::RearBumper(int variant, StockBumper stock) const {
    return variant == 0 ? stockBumpers_.at(static_cast<size_t>(stock)) : rearBumpers_.at(variant);
}

const KitPiece& BodyKitLibrary::SideSkirt(int variant, StockSkirt stock) const {
    // With variant 0 and the first stock skirt this returns a piece without meshes, which is valid
    // and draws nothing.
    return variant == 0 ? stockSkirts_.at(static_cast<size_t>(stock)) : sideSkirts_.at(variant);
}

void AddKitPiece(GameObject& holder, const KitPiece& piece, const KitMaterials& materials) {
    auto add = [&](const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                   const std::shared_ptr<engine::Material>& material) {
        // Parts that a style didn't draw get no child, so an empty piece leaves the holder as it
        // is: present, and able to be switched on, but with nothing to show.
        if (!mesh) return;
        auto& renderer = holder.CreateChild(name).AddComponent<engine::MeshRenderer>();
        // The mesh is shared with the library and with other cars, so it must not be edited
        // through this renderer. What differs between cars is the material and the holder's scale.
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
    float widthScale = a.width / kBumperWidthM;

    GameObject& fronts = model.CreateChild("FrontBumpers");
    fronts.transform().SetLocalPosition(a.frontBumper);
    // Only the width is fitted to the car. Height and depth keep their reference size, so a bumper
    // sticks out equally far on a narrow and a wide car.
    fronts.transform().SetLocalScale({widthScale, 1, 1});
    for (int i = 0; i < kFrontBumperCount; ++i) {
        // The variants are added in index order, which makes an entry's position in the kit's list
        // its variant number. Variant 0 alone starts out active. The other four slots work the
        // same way.
        GameObject& v = Variant(fronts, "FrontBumper", i, i == 0);
        AddKitPiece(v, library.FrontBumper(i, recipe.frontBumper), materials);
        kit.FrontBumpers.emplace_back(v);
    }

    GameObject& rears = model.CreateChild("RearBumpers");
    rears.transform().SetLocalPosition(a.rearBumper);
    // Turns the outward +z of the styles to the back of the car. The position is set in the
    // model's frame and isn't affected by the turn.
    rears.transform().SetLocalRotation(Quaternion::Euler(0, 180, 0));
    rears.transform().SetLocalScale({widthScale, 1, 1});
    for (int i = 0; i < kRearBumperCount; ++i) {
        GameObject& v = Variant(rears, "RearBumper", i, i == 0);
        AddKitPiece(v, library.RearBumper(i, recipe.rearBumper), materials);
        kit.RearBumpers.emplace_back(v);
    }

    GameObject& skirts = model.CreateChild("SideSkirts");
    // The skirts are one unit long about their middle, so the holder goes halfway between the
    // wheels and its z scale is the length itself. With skirtFront 1.3 and skirtRear -1.2 it sits
    // at z = 0.05 and is scaled by 2.5. The lower bound of 0.2 keeps the scale from reaching zero
    // or turning negative, which would flatten the meshes or turn them inside out.
    skirts.transform().SetLocalPosition({0, a.floorHeight, (a.skirtFront + a.skirtRear) / 2});
    skirts.transform().SetLocalScale(
        {a.skirtHalfWidth / kSkirtHalfWidthM, 1, std::max(a.skirtFront - a.skirtRear, 0.2f)});
    for (int i = 0; i < kSideSkirtCount; ++i) {
        GameObject& v = Variant(skirts, "SideSkirt", i, i == 0);
        AddKitPiece(v, library.SideSkirt(i, recipe.skirt), materials);
        kit.SideSkirt.emplace_back(v);
    }

    const RoofSpot& roof = a.roof;
    float roofScale = roof.halfWidth / kRoofHalfWidthM;
    // A roof from z = 0.3 to -1.1 gives 1.4 / 1.6 = 0.875. The limits keep the load recognisable:
    // a roof of 0.4 m would give 0.25 and gets 0.35, so the box overhangs it, and one of 2.4 m
    // would give 1.5 and gets 1.15.
    float roofLength = std::clamp((roof.front - roof.rear) / kRoofLengthM, 0.35f, 1.15f);
    GameObject& boxes = model.CreateChild("RoofBoxes");
    boxes.transform().SetLocalPosition({0, roof.y, (roof.front + roof.rear) / 2});
    boxes.transform().SetLocalScale({roofScale, 1, roofLength});
    for (int i = 0; i < kRoofBoxCount; ++i) {
        GameObject& v = Variant(boxes, "RoofBox", i, i == 0);
        AddKitPiece(v, library.RoofBox(i), materials);
        kit.RoofBox.emplace_back(v);
    }

    // With a mount, the bars hang under it and lightBarAt is read in the mount's own space.
    // Without one, lightBarAt is ignored and they go on the model, 8 cm behind the roof's front
    // edge. The width comes from the roof in both cases.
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
