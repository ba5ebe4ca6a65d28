// The body-kit styles. Each draws one variant in its reference frame; trim and lamps take their
// colours from the shared tones, painted parts are white and take the car's body colour.
#include "scenes/cars/BodyKitStyles.h"

#include "scenes/cars/CarShapes.h"
#include "scenes/cars/CarTones.h"

namespace scenes {

using namespace carshapes;

// Call once, after the style has drawn. Meshes the style never asked for stay null, and
// AddKitPiece relies on that to skip them. The returned piece shares ownership, so the draft may
// go away afterwards.
KitPiece KitDraft::Done() {
    for (auto* mesh : {&paint_, &trim_, &lamp_})
        if (*mesh) Finish(**mesh);
    return {paint_, trim_, lamp_};
}

// Creates the mesh on first request and returns the same one after that, so all of a style's
// shapes for one material gather in a single mesh.
engine::Mesh& KitDraft::Get(std::shared_ptr<engine::Mesh>& mesh, const char* name) {
    if (!mesh) mesh = NewMesh(name);
    return *mesh;
}

namespace {

// Joins each point to the one before it, so n points give n - 1 tubes and a single point gives
// none. The path isn't closed: repeat the first point at the end for a loop.
void Bars(Mesh& mesh, std::initializer_list<Vector3> points, float radius, Color color) {
    const Vector3* previous = nullptr;
    for (const Vector3& p : points) {
        if (previous) Tube(mesh, *previous, p, radius, 6, color);
        // Pointing at the element is fine here, as the list's storage lasts for the whole call.
        previous = &p;
    }
}

// The same bars again on the other side.
void MirroredBars(Mesh& mesh, std::initializer_list<Vector3> points, float radius, Color color) {
    // Draws the given side, then the same path with x negated. Use it for paths that stay on one
    // side; one that spans the middle would be drawn twice over, which is why cross rails go
    // through Bars.
    Bars(mesh, points, radius, color);
    const Vector3* previous = nullptr;
    for (const Vector3& p : points) {
        if (previous)
            Tube(mesh, {-previous->x, previous->y, previous->z}, {-p.x, p.y, p.z}, radius, 6,
                 color);
        previous = &p;
    }
}

void RoundLamp(KitDraft& d, Vector3 at, float radius, Color colour = tones::kHeadLamp) {
    Tube(d.lamp(), at, at + Vector3{0, 0, 0.03f}, radius, 10, colour);
    Tube(d.trim(), at - Vector3{0, 0, 0.07f}, at + Vector3{0, 0, 0.022f}, radius + 0.016f, 10,
         tones::kBlack);
}

// The back lies on z 0, where the bumper meets the body, and the front on z 0.12. Height grows
// evenly both ways from y 0, so 0.2 reaches from -0.1 to 0.1.
void BaseBar(KitDraft& d, Color color = tones::kBlack, float height = 0.2f) {
    Box(d.trim(), {0, 0, 0.06f}, {1.8f, height, 0.12f}, color);
}

// A pair at x and -x. Each is 0.07 deep around `z`, so pick a `z` less than 0.035 beyond the
// bumper's face to keep them attached.
void Shackles(KitDraft& d, float x, float y, float z) {
    for (float s : {-1.f, 1.f})
        Box(d.trim(), {s * x, y, z}, {0.03f, 0.08f, 0.07f}, tones::kRed);
}

// `a` to `b` is the axle line and its length the tyre's width; the two must differ, or there is no
// direction to work with. Only the `b` end gets a hub, so `b` has to be the side that is seen.
void Tyre(KitDraft& d, Vector3 a, Vector3 b, float radius) {
    Tube(d.trim(), a, b, radius, 12, tones::kRubber);
    // The hub starts 0.02 inside the tyre and ends 0.008 outside it, so its disc doesn't coincide
    // with the tyre's end and flicker. For a radius of 0.34 the hub's is 0.187.
    Vector3 face = b + (b - a).Normalized() * 0.008f;
    Tube(d.trim(), b - (b - a).Normalized() * 0.02f, face, radius * 0.55f, 10, tones::kSteel);
}

// `base` is the middle of the underside, so a can is set down by giving the height of the surface
// below it. With its cap it reaches 0.375 above that.
void Jerrycan(Mesh& mesh, Vector3 base, Color color) {
    Box(mesh, base + Vector3{0, 0.17f, 0}, {0.16f, 0.34f, 0.1f}, color);
    Box(mesh, base + Vector3{0, 0.36f, 0}, {0.1f, 0.03f, 0.05f}, color);
}

} // namespace

// --- Bumpers: stock ---------------------------------------------------------------------------

std::vector<KitStyle> StockBumperStyles() {
    // The order here must match the values of StockBumper, as BodyKitLibrary picks the style by
    // that number. These serve as front and rear bumpers alike, so they have to look right at both
    // ends.
    return {
        [](KitDraft& d) { // plastic
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.26f, 0.14f}, tones::kBlack);
            // Covers z 0.04 to 0.16 and so juts 0.02 out past the main face at 0.14.
            Box(d.trim(), {0, -0.12f, 0.1f}, {1.7f, 0.04f, 0.12f}, tones::kDark);
        },
        [](KitDraft& d) { // chrome
            Box(d.trim(), {0, 0, 0.05f}, {1.86f, 0.14f, 0.1f}, tones::kChrome);
            // Side returns: they run back from the bar to z -0.13, behind the mounting plane and
            // along the body.
            for (float s : {-1.f, 1.f})
                Box(d.trim(), {s * 0.9f, 0, -0.04f}, {0.08f, 0.14f, 0.18f}, tones::kChrome);
            // Centred just past the chrome's face at 0.1 and reaching 0.104, so the stripe isn't
            // in the same plane as the face.
            Box(d.trim(), {0, 0, 0.102f}, {1.7f, 0.03f, 0.004f}, tones::kBlack);
        },
        [](KitDraft& d) { // steel
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.22f, 0.14f}, tones::kDark);
            // Each shackle spans z 0.125 to 0.195, so its root is sunk in the face at 0.14.
            Shackles(d, 0.5f, -0.04f, 0.16f);
        },
        [](KitDraft& d) { // painted
            // Left white because the car's paint material supplies the colour.
            Box(d.paint(), {0, 0, 0.07f}, {1.9f, 0.26f, 0.14f}, Color::White());
            Box(d.trim(), {0, -0.05f, 0.141f}, {1.f, 0.08f, 0.004f}, tones::kBlack, {}, kPosZ);
        },
        [](KitDraft& d) { // tube
            Tube(d.trim(), {-0.7f, 0, 0.12f}, {0.7f, 0, 0.12f}, 0.035f, 6, tones::kSteel);
            // The legs run back to z -0.05, past the mounting plane, so the tube doesn't seem to
            // float in front of the body.
            for (float s : {-1.f, 1.f})
                Tube(d.trim(), {s * 0.55f, 0, 0.12f}, {s * 0.55f, 0, -0.05f}, 0.03f, 6,
                     tones::kSteel);
        },
        [](KitDraft& d) { // skid plate
            Box(d.trim(), {0, 0.02f, 0.05f}, {1.8f, 0.18f, 0.1f}, tones::kBlack);
            Box(d.trim(), {0, -0.1f, 0.18f}, {1.1f, 0.03f, 0.34f}, tones::kSteel,
                Quaternion::Euler(-18, 0, 0));
        },
    };
}

// --- Bumpers: front ---------------------------------------------------------------------------

std::vector<KitStyle> FrontBumperStyles() {
    // The styles run after this function has returned, so they capture the radius by value.
    const float r = 0.03f;
    // The position in this list is the variant number, and its length has to cover
    // kFrontBumperCount. With fewer entries the lookup in BodyKitLibrary throws; further ones
    // would never be placed on a car.
    return {
        nullptr,           // variant 0 is the car's stock bumper
        [r](KitDraft& d) { // tube bull bar
            BaseBar(d);
            // Uprights at x 0.35 and -0.35. The braces below lean from the ends of the lower bar
            // at 0.62 to a height of 0.3 on these uprights.
            MirroredBars(d.trim(), {{0.35f, -0.08f, 0.15f}, {0.35f, 0.45f, 0.13f}}, r,
                         tones::kBlack);
            MirroredBars(d.trim(), {{0.62f, 0, 0.15f}, {0.35f, 0.3f, 0.14f}}, r, tones::kBlack);
            // Ends exactly on the tops of the uprights; move the two together.
            Bars(d.trim(), {{-0.35f, 0.45f, 0.13f}, {0.35f, 0.45f, 0.13f}}, r, tones::kBlack);
            Bars(d.trim(), {{-0.62f, 0, 0.15f}, {0.62f, 0, 0.15f}}, r, tones::kBlack);
        },
        [r](KitDraft& d) { // grille guard
            BaseBar(d, tones::kDark);
            // Two uprights per side, leaning back from z 0.16 to 0.14 as they rise.
            for (float x : {0.2f, 0.55f})
                MirroredBars(d.trim(), {{x, 0, 0.16f}, {x, 0.62f, 0.14f}}, r, tones::kBlack);
            Bars(d.trim(), {{-0.55f, 0.62f, 0.14f}, {0.55f, 0.62f, 0.14f}}, r, tones::kBlack);
            // At height 0.32 the leaning uprights are about halfway up, at z 0.15, hence this
            // rail's depth.
            Bars(d.trim(), {{-0.55f, 0.32f, 0.15f}, {0.55f, 0.32f, 0.15f}}, r, tones::kBlack);
        },
        [](KitDraft& d) { // winch bumper
            Box(d.trim(), {0, 0, 0.09f}, {1.9f, 0.3f, 0.18f}, tones::kDark);
            // The drum fills z 0.17 to 0.31, so it bites 0.01 into the face at 0.18, and the steel
            // plate after it starts where the drum ends.
            Tube(d.trim(), {-0.2f, 0.02f, 0.24f}, {0.2f, 0.02f, 0.24f}, 0.07f, 8, tones::kBlack);
            Box(d.trim(), {0, 0.02f, 0.32f}, {0.26f, 0.07f, 0.02f}, tones::kSteel);
            Shackles(d, 0.62f, 0, 0.2f);
        },
        [r](KitDraft& d) { // prerunner
            BaseBar(d, tones::kBlack, 0.16f);
            // Three points make two tubes on each side: up and forward to the corner at y 0.2,
            // then out and back to z -0.04 beside the body. The cross rail joins the two corners.
            MirroredBars(d.trim(),
                         {{0.6f, -0.04f, 0.13f}, {0.6f, 0.2f, 0.22f}, {0.93f, 0.26f, -0.04f}}, r,
                         tones::kChrome);
            Bars(d.trim(), {{-0.6f, 0.2f, 0.22f}, {0.6f, 0.2f, 0.22f}}, r, tones::kChrome);
        },
        [](KitDraft& d) { // stubby
            Box(d.trim(), {0, 0, 0.09f}, {1.2f, 0.26f, 0.18f}, tones::kDark);
            // The wings overlap the middle box, which ends at x 0.6. Their turn changes sign with
            // the side; a fixed angle would swing both the same way round instead of mirroring
            // them.
            for (float s : {-1.f, 1.f})
                Box(d.trim(), {s * 0.76f, 0.02f, 0.03f}, {0.34f, 0.2f, 0.08f}, tones::kDark,
                    Quaternion::Euler(0, s * -25, 0));
            Shackles(d, 0.4f, 0.03f, 0.2f);
        },
        [](KitDraft& d) { // bar with two lamps
            BaseBar(d);
            for (float s : {-1.f, 1.f}) {
                // The post stands from y 0.08, inside the base bar, to 0.18, inside the lamp
                // housing whose lower edge is at 0.134.
                Box(d.trim(), {s * 0.45f, 0.13f, 0.1f}, {0.05f, 0.1f, 0.05f}, tones::kBlack);
                RoundLamp(d, {s * 0.45f, 0.24f, 0.1f}, 0.09f);
            }
        },
        [](KitDraft& d) { // sport bumper, painted
            Box(d.paint(), {0, 0, 0.08f}, {1.9f, 0.28f, 0.16f}, Color::White());
            Box(d.trim(), {0, -0.15f, 0.13f}, {1.9f, 0.03f, 0.14f}, tones::kBlack);
            // Three dark openings laid just over the painted face at z 0.16. The middle one is
            // wider, 0.5 against 0.28; comparing with 0 is exact because x comes straight from the
            // literals.
            for (float x : {-0.6f, 0.f, 0.6f})
                Box(d.trim(), {x, -0.03f, 0.161f}, {x == 0 ? 0.5f : 0.28f, 0.1f, 0.004f},
                    tones::kBlack, {}, kPosZ);
        },
        [](KitDraft& d) { // skid plate and bar
            BaseBar(d, tones::kSteel);
            // Tilted about the x axis, so its 0.42 depth runs at a slope instead of level.
            Box(d.trim(), {0, -0.14f, 0.22f}, {1.2f, 0.03f, 0.42f}, tones::kSteel,
                Quaternion::Euler(-15, 0, 0));
        },
        [r](KitDraft& d) { // roo bar
            BaseBar(d);
            // One path from side to side, five tubes in all. As it crosses the middle, both halves
            // are written out; a change to one side needs the same change on the other.
            Bars(d.trim(),
                 {{-0.9f, -0.05f, 0.12f},
                  {-0.9f, 0.35f, 0.1f},
                  {-0.45f, 0.45f, 0.16f},
                  {0.45f, 0.45f, 0.16f},
                  {0.9f, 0.35f, 0.1f},
                  {0.9f, -0.05f, 0.12f}},
                 r, tones::kChrome);
            // Stops at y 0.45, z 0.16, on the middle span of the hoop.
            MirroredBars(d.trim(), {{0.15f, 0, 0.16f}, {0.15f, 0.45f, 0.16f}}, r, tones::kChrome);
        },
        [r](KitDraft& d) { // nudge bar
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.24f, 0.14f}, tones::kBlack);
            // Three tubes: up, across and down. Both feet start at z 0.16, just ahead of the box's
            // face at 0.14, with the tube's radius of 0.03 closing the gap.
            Bars(d.trim(),
                 {{-0.3f, 0, 0.16f}, {-0.3f, 0.3f, 0.17f}, {0.3f, 0.3f, 0.17f}, {0.3f, 0, 0.16f}},
                 r, tones::kBlack);
        },
        [](KitDraft& d) { // double tube
            // With a radius of 0.04 the two tubes leave 0.06 open between them. Together they span
            // y -0.11 to 0.11, exactly the 0.22 height of the brackets.
            for (float y : {-0.07f, 0.07f})
                Tube(d.trim(), {-0.92f, y, 0.12f}, {0.92f, y, 0.12f}, 0.04f, 6, tones::kSteel);
            for (float s : {-1.f, 1.f})
                Box(d.trim(), {s * 0.6f, 0, 0.05f}, {0.05f, 0.22f, 0.12f}, tones::kDark);
        },
        [](KitDraft& d) { // plate bumper with LED strip
            Box(d.trim(), {0, 0, 0.08f}, {1.9f, 0.28f, 0.16f}, tones::kBlack);
            // Lamp strips are 0.004 thick and centred 0.001 beyond the face at 0.16, so they show
            // in front of it.
            Box(d.lamp(), {0, 0.06f, 0.161f}, {1.2f, 0.04f, 0.004f}, tones::kLedLamp, {}, kPosZ);
            for (float s : {-1.f, 1.f})
                Box(d.lamp(), {s * 0.85f, -0.06f, 0.161f}, {0.12f, 0.05f, 0.004f},
                    tones::kAmberLamp, {}, kPosZ);
        },
        [](KitDraft& d) { // rally lamp bar
            BaseBar(d);
            Tube(d.trim(), {-0.62f, 0.24f, 0.16f}, {0.62f, 0.24f, 0.16f}, 0.025f, 6, tones::kBlack);
            // The housings reach from z 0.13 to 0.222 and enclose the tube at 0.16, which makes
            // the lamps look clamped to it.
            for (float x : {-0.5f, -0.17f, 0.17f, 0.5f})
                RoundLamp(d, {x, 0.24f, 0.2f}, 0.08f, tones::kFogLamp);
        },
        [](KitDraft& d) { // ram
            Box(d.trim(), {0, 0, 0.12f}, {1.9f, 0.34f, 0.24f}, tones::kDark);
            // Five ribs at x -0.4, -0.2, 0, 0.2 and 0.4. They start at z 0.23, sunk 0.01 into the
            // face at 0.24.
            for (int i = -2; i <= 2; ++i)
                Box(d.trim(), {0.2f * static_cast<float>(i), 0, 0.27f}, {0.07f, 0.3f, 0.08f},
                    tones::kSteel);
            Box(d.trim(), {0, 0.12f, 0.242f}, {1.7f, 0.03f, 0.004f}, tones::kOrange, {}, kPosZ);
        },
    };
}

// --- Bumpers: rear ----------------------------------------------------------------------------

std::vector<KitStyle> RearBumperStyles() {
    // A little thicker than the tube of the front bumpers, and captured by value for the same
    // reason.
    const float r = 0.034f;
    // Drawn facing +z like the fronts, since BuildBodyKit turns the whole group around. Positions
    // again are variant numbers, up to kRearBumperCount.
    return {
        nullptr,
        [r](KitDraft& d) { // tube bar
            Bars(d.trim(), {{-0.85f, 0, 0.12f}, {0.85f, 0, 0.12f}}, r, tones::kSteel);
            for (float s : {-1.f, 1.f})
                Tube(d.trim(), {s * 0.6f, 0, 0.12f}, {s * 0.6f, 0, -0.04f}, 0.03f, 6,
                     tones::kSteel);
        },
        [](KitDraft& d) { // tow hitch
            Box(d.trim(), {0, 0, 0.06f}, {1.8f, 0.2f, 0.12f}, tones::kDark);
            // The bar begins at z 0.11, inside the bumper, and its top is at y -0.02, where the
            // chrome ball mount after it starts.
            Box(d.trim(), {0, -0.06f, 0.2f}, {0.08f, 0.08f, 0.18f}, tones::kBlack);
            Tube(d.trim(), {0, -0.02f, 0.27f}, {0, 0.05f, 0.27f}, 0.035f, 8, tones::kChrome);
        },
        [](KitDraft& d) { // tyre carrier
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.22f, 0.14f}, tones::kDark);
            // The post stands near one end and its arm reaches over the tyre, so this variant is
            // lopsided. After the half turn the post at x 0.75 is on the car's -x side.
            Bars(d.trim(), {{0.75f, 0, 0.16f}, {0.75f, 0.8f, 0.16f}, {-0.1f, 0.8f, 0.16f}}, 0.035f,
                 tones::kBlack);
            // The hub end `b` is the outer one, facing away from the car. The tyre spans y 0.14 to
            // 0.82, clear of the bumper's top at 0.11.
            Tyre(d, {0.33f, 0.48f, 0.18f}, {0.33f, 0.48f, 0.42f}, 0.34f);
        },
        [](KitDraft& d) { // plated with lamps
            Box(d.trim(), {0, 0, 0.08f}, {1.9f, 0.28f, 0.16f}, tones::kBlack);
            for (float s : {-1.f, 1.f}) {
                Box(d.lamp(), {s * 0.72f, 0.03f, 0.161f}, {0.22f, 0.09f, 0.004f}, tones::kTailLamp,
                    {}, kPosZ);
                Box(d.lamp(), {s * 0.45f, 0.03f, 0.161f}, {0.08f, 0.09f, 0.004f}, tones::kWhite, {},
                    kPosZ);
            }
        },
        [](KitDraft& d) { // step bumper
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.24f, 0.14f}, tones::kDark);
            // The step overlaps the bumper's top edge and runs out to z 0.24, which is 0.1 beyond
            // the face. The black pad sits on its upper side at 0.135.
            Box(d.trim(), {0, 0.125f, 0.12f}, {1.3f, 0.02f, 0.24f}, tones::kChrome);
            Box(d.trim(), {0, 0.137f, 0.15f}, {0.5f, 0.006f, 0.14f}, tones::kBlack);
        },
        [](KitDraft& d) { // roll pan, painted
            Box(d.paint(), {0, 0.02f, 0.05f}, {1.9f, 0.26f, 0.1f}, Color::White());
            // The fins hang to y -0.145, below the pan's lower edge at -0.11, and stand out 0.04
            // from its face.
            for (float x : {-0.36f, -0.12f, 0.12f, 0.36f})
                Box(d.trim(), {x, -0.1f, 0.09f}, {0.03f, 0.09f, 0.1f}, tones::kBlack);
        },
        [](KitDraft& d) { // jerrycan holders
            Box(d.trim(), {0, 0, 0.07f}, {1.9f, 0.22f, 0.14f}, tones::kDark);
            for (float s : {-1.f, 1.f}) {
                // The base height 0.11 is the bumper's top, half of 0.22. The can's outer side is
                // at z 0.27, where the strap on the next line begins.
                Jerrycan(d.trim(), {s * 0.62f, 0.11f, 0.22f}, s < 0 ? tones::kOlive : tones::kRed);
                Box(d.trim(), {s * 0.62f, 0.3f, 0.28f}, {0.2f, 0.03f, 0.02f}, tones::kBlack);
            }
        },
        [](KitDraft& d) { // twin tow hooks
            Tube(d.trim(), {-0.9f, 0, 0.1f}, {0.9f, 0, 0.1f}, 0.05f, 6, tones::kBlack);
            for (float s : {-1.f, 1.f}) {
                // Each hook is an L of two boxes: this one hangs down from the tube and the next
                // carries on outwards from its lower end.
                Box(d.trim(), {s * 0.45f, -0.08f, 0.16f}, {0.04f, 0.12f, 0.05f}, tones::kRed);
                Box(d.trim(), {s * 0.45f, -0.13f, 0.2f}, {0.04f, 0.03f, 0.1f}, tones::kRed);
            }
        },
        [r](KitDraft& d) { // prerunner
            Box(d.trim(), {0, -0.02f, 0.06f}, {1.5f, 0.16f, 0.12f}, tones::kBlack);
            // Same shape as the front prerunner with its own measures: the corners at x 0.55, y
            // 0.22, z 0.2 are also the ends of the cross rail.
            MirroredBars(d.trim(),
                         {{0.55f, -0.04f, 0.12f}, {0.55f, 0.22f, 0.2f}, {0.92f, 0.3f, -0.04f}}, r,
                         tones::kChrome);
            Bars(d.trim(), {{-0.55f, 0.22f, 0.2f}, {0.55f, 0.22f, 0.2f}}, r, tones::kChrome);
        },
    };
}

// --- Side skirts ------------------------------------------------------------------------------

namespace {
// Calls `side` with the sign for x, left and right in turn. The styles multiply only x by it, so
// both sides get the same heights and lengths.
void BothSides(const std::function<void(float)>& side) {
    side(-1);
    side(1);
}

} // namespace

std::vector<KitStyle> StockSkirtStyles() {
    // The order must match the values of StockSkirt, which BodyKitLibrary uses as the index here.
    return {
        nullptr,          // none
        [](KitDraft& d) { // plastic sill
            BothSides([&](float s) {
                // The length of 1 is a unit length: BuildBodyKit scales z to the distance between
                // the wheels. The x positions are scaled to the car's half width in the same way.
                Box(d.trim(), {s * 0.945f, 0.06f, 0}, {0.07f, 0.16f, 1}, tones::kBlack);
            });
        },
    };
}

std::vector<KitStyle> SideSkirtStyles() {
    // Everything here is stretched along z to fit the car, details included: on a car with 2
    // between the skirt ends, a bracket 0.03 long comes out 0.06. Keep to z -0.5 to 0.5, or parts
    // will reach into the wheels.
    return {
        nullptr,
        [](KitDraft& d) { // tube slider
            BothSides([&](float s) {
                Tube(d.trim(), {s * 1.03f, -0.03f, -0.5f}, {s * 1.03f, -0.03f, 0.5f}, 0.035f, 6,
                     tones::kSteel);
                // The brackets reach inwards from the tube to x 0.93 and so tie it to the body.
                for (float z : {-0.4f, 0.f, 0.4f})
                    Box(d.trim(), {s * 0.98f, -0.03f, z}, {0.1f, 0.03f, 0.03f}, tones::kDark);
            });
        },
        [](KitDraft& d) { // flat running board
            BothSides([&](float s) {
                Box(d.trim(), {s * 1.05f, -0.04f, 0}, {0.2f, 0.03f, 1}, tones::kBlack);
            });
        },
        [](KitDraft& d) { // board with step pads
            BothSides([&](float s) {
                Box(d.trim(), {s * 1.05f, -0.04f, 0}, {0.2f, 0.03f, 1}, tones::kSteel);
                // The pads are centred just above the board's top at y -0.025, so they overlap it
                // slightly and stand 0.011 proud.
                for (float z : {-0.3f, 0.f, 0.3f})
                    Box(d.trim(), {s * 1.05f, -0.02f, z}, {0.16f, 0.012f, 0.14f}, tones::kBlack);
            });
        },
        [](KitDraft& d) { // rock slider
            BothSides([&](float s) {
                Box(d.trim(), {s * 1.f, -0.02f, 0}, {0.12f, 0.09f, 1}, tones::kDark);
                // Sloped end pieces at z -0.5 and 0.5. The angle takes the sign of the end, so the
                // two lean in opposite directions.
                for (float e : {-1.f, 1.f})
                    Box(d.trim(), {s * 1.f, 0.04f, e * 0.5f}, {0.12f, 0.04f, 0.12f}, tones::kDark,
                        Quaternion::Euler(e * 30, 0, 0));
            });
        },
        [](KitDraft& d) { // double tube
            BothSides([&](float s) {
                Tube(d.trim(), {s * 1.f, -0.01f, -0.5f}, {s * 1.f, -0.01f, 0.5f}, 0.03f, 6,
                     tones::kChrome);
                // The outer tube is lower and a little shorter than the inner one, which gives the
                // pair a stepped look.
                Tube(d.trim(), {s * 1.09f, -0.05f, -0.46f}, {s * 1.09f, -0.05f, 0.46f}, 0.03f, 6,
                     tones::kChrome);
            });
        },
        [](KitDraft& d) { // two steps
            BothSides([&](float s) {
                // Two separate steps, at z -0.44 to -0.2 and 0.2 to 0.44, leaving the middle open.
                // Each has a bracket of its own on the inner side.
                for (float z : {-0.32f, 0.32f}) {
                    Box(d.trim(), {s * 1.04f, -0.06f, z}, {0.18f, 0.04f, 0.24f}, tones::kSteel);
                    Box(d.trim(), {s * 0.98f, -0.02f, z}, {0.06f, 0.06f, 0.04f}, tones::kDark);
                }
            });
        },
        [](KitDraft& d) { // body-coloured skirt
            BothSides([&](float s) {
                Box(d.paint(), {s * 0.96f, 0.07f, 0}, {0.08f, 0.17f, 1}, Color::White());
                // Overlaps the skirt's lower edge at y -0.015, so no gap shows between paint and
                // trim.
                Box(d.trim(), {s * 0.975f, -0.025f, 0}, {0.06f, 0.03f, 1}, tones::kBlack);
            });
        },
        [](KitDraft& d) { // chequer-plate board
            BothSides([&](float s) {
                // Five plates of 0.2 fill the unit length exactly, from -0.5 to 0.5. Even ones are
                // chrome and odd ones steel, so both ends are chrome; changing the count means
                // changing the start, step and size too.
                for (int i = 0; i < 5; ++i)
                    Box(d.trim(), {s * 1.06f, -0.04f, -0.4f + 0.2f * static_cast<float>(i)},
                        {0.22f, 0.025f, 0.2f}, i % 2 ? tones::kSteel : tones::kChrome);
            });
        },
        [](KitDraft& d) { // lit step
            BothSides([&](float s) {
                Box(d.trim(), {s * 1.03f, -0.05f, 0}, {0.14f, 0.02f, 1}, tones::kBlack);
                // Centred on the board's outer edge at x 1.1, so half of the strip shows beyond
                // it.
                Box(d.lamp(), {s * 1.1f, -0.055f, 0}, {0.012f, 0.012f, 0.9f}, tones::kLedLamp);
            });
        },
    };
}

// --- Roof boxes -------------------------------------------------------------------------------

namespace {

// Four blocks from y 0 to 0.06. Height 0 is the roof itself, and loads on the feet start at 0.06.
void Feet(KitDraft& d) {
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.55f, 0.55f})
            Box(d.trim(), {x, 0.03f, z}, {0.06f, 0.06f, 0.08f}, tones::kBlack);
}

// The base of several variants, feet included, so those that call it must not add Feet again.
// Loads go on the floor bars, whose tops are at about y 0.098.
void Basket(KitDraft& d) {
    Feet(d);
    const float y = 0.08f, top = 0.2f, hx = 0.6f, hz = 0.75f;
    // The first corner is repeated at the end; without it the rim would lack its fourth side.
    Bars(d.trim(),
         {{-hx, top, -hz}, {hx, top, -hz}, {hx, top, hz}, {-hx, top, hz}, {-hx, top, -hz}}, 0.02f,
         tones::kBlack);
    for (float z : {-hz, -0.25f, 0.25f, hz})
        Bars(d.trim(), {{-hx, y, z}, {hx, y, z}}, 0.018f, tones::kBlack);
    // Six posts from the floor to the rim: the four corners and one midway along each side.
    for (float x : {-hx, hx})
        for (float z : {-hz, 0.f, hz})
            Bars(d.trim(), {{x, y, z}, {x, top, z}}, 0.016f, tones::kBlack);
}

} // namespace

std::vector<KitStyle> RoofBoxStyles() {
    // Variant numbers by position, as many as kRoofBoxCount. BuildBodyKit may shorten these to
    // 0.35 of their length, so round parts such as a tyre lying flat turn oval on short roofs.
    return {
        nullptr,          // none
        [](KitDraft& d) { // cargo box
            Feet(d);
            // The outline's lowest height, 0.06, is the top of the feet. The last two of the four
            // numbers after it repeat the outline's lowest and highest values, as they do for the
            // kayak.
            Prism(d.trim(),
                  {{-0.78f, 0.06f},
                   {0.74f, 0.06f},
                   {0.82f, 0.14f},
                   {0.68f, 0.34f},
                   {-0.72f, 0.36f},
                   {-0.82f, 0.22f}},
                  {0.44f, 0.4f, 0.06f, 0.36f}, tones::kDark);
        },
        [](KitDraft& d) { Basket(d); },
        [](KitDraft& d) { // basket with jerrycans
            Basket(d);
            // Cans at x -0.3, 0 and 0.3, the middle one red. Their base at 0.09 is slightly sunk
            // into the floor bars.
            for (int i = 0; i < 3; ++i)
                Jerrycan(d.trim(), {-0.3f + 0.3f * static_cast<float>(i), 0.09f, 0.4f},
                         i == 1 ? tones::kRed : tones::kOlive);
        },
        [](KitDraft& d) { // basket with a spare tyre
            Basket(d);
            // The axle stands upright, so the tyre lies flat, and the hub is on top where it can
            // be seen.
            Tyre(d, {0, 0.09f, 0.1f}, {0, 0.33f, 0.1f}, 0.36f);
        },
        [](KitDraft& d) { // folded roof tent
            Feet(d);
            // Rests on the feet at y 0.06 and ends at 0.3; the cover after it starts at 0.295 so
            // the two overlap.
            Box(d.trim(), {0, 0.18f, 0}, {1.2f, 0.24f, 1.4f}, tones::kCanvas);
            Box(d.trim(), {0, 0.31f, 0}, {1.24f, 0.03f, 1.44f}, tones::kDark);
            // A single pole from the tent's edge down past the roof line to y -0.6, beside the
            // car.
            Bars(d.trim(), {{0.62f, 0.3f, 0.7f}, {0.62f, -0.6f, 0.95f}}, 0.015f, tones::kChrome);
        },
        [](KitDraft& d) { // slim box
            Feet(d);
            Box(d.trim(), {0, 0.17f, 0}, {0.62f, 0.22f, 1.8f}, tones::kWhite);
            Box(d.trim(), {0, 0.285f, 0}, {0.5f, 0.01f, 1.6f}, tones::kSteel);
        },
        [](KitDraft& d) { // flat platform with tools
            Feet(d);
            for (float z : {-0.7f, -0.35f, 0.f, 0.35f, 0.7f})
                Box(d.trim(), {0, 0.07f, z}, {1.3f, 0.03f, 0.06f}, tones::kBlack);
            // This case and the red one both have their underside at y 0.08, just within the
            // slats, whose tops are at 0.085.
            Box(d.trim(), {-0.3f, 0.18f, -0.2f}, {0.5f, 0.2f, 0.35f}, tones::kSteel);
            Box(d.trim(), {0.35f, 0.15f, 0.35f}, {0.35f, 0.14f, 0.3f}, tones::kRed);
            // The shaft ends at z -0.7, where the blade on the next line begins.
            Tube(d.trim(), {0.45f, 0.11f, -0.7f}, {0.45f, 0.11f, 0.1f}, 0.02f, 6, tones::kCanvas);
            Box(d.trim(), {0.45f, 0.11f, -0.8f}, {0.2f, 0.015f, 0.2f}, tones::kDark);
        },
        [](KitDraft& d) { // kayak on bars
            for (float z : {-0.45f, 0.45f})
                Bars(d.trim(), {{-0.62f, 0.08f, z}, {0.62f, 0.08f, z}}, 0.025f, tones::kBlack);
            Prism(d.trim(),
                  {{-1.3f, 0.14f}, {0, 0.1f}, {1.3f, 0.14f}, {1.1f, 0.24f}, {-1.1f, 0.24f}},
                  {0.12f, 0.2f, 0.1f, 0.24f}, tones::kOrange);
        },
        [](KitDraft& d) { // cross bars and rails
            for (float x : {-0.6f, 0.6f})
                Bars(d.trim(), {{x, 0.06f, -0.8f}, {x, 0.06f, 0.8f}}, 0.022f, tones::kChrome);
            // The cross bars sit 0.03 above the rails; with radii of 0.022 they still overlap and
            // look joined.
            for (float z : {-0.4f, 0.4f})
                Bars(d.trim(), {{-0.62f, 0.09f, z}, {0.62f, 0.09f, z}}, 0.022f, tones::kBlack);
        },
        [](KitDraft& d) { // basket with luggage
            Basket(d);
            // All three cases have their underside at y 0.09. The given height is the centre, so a
            // taller case must be raised by half of what it gains.
            Box(d.trim(), {-0.25f, 0.2f, 0.2f}, {0.5f, 0.22f, 0.6f}, tones::kOlive);
            Box(d.trim(), {0.3f, 0.17f, -0.3f}, {0.45f, 0.16f, 0.5f}, tones::kPlateBlue);
            Box(d.trim(), {0.25f, 0.16f, 0.45f}, {0.35f, 0.14f, 0.3f}, tones::kRed);
        },
    };
}

// --- Light bars -------------------------------------------------------------------------------

namespace {

// Two posts from the roof up to y 0.1, set back behind z 0 where the lamps' faces lie. Whatever a
// style puts on top must reach down to 0.1 to look attached.
void Mounts(KitDraft& d, float x) {
    for (float s : {-1.f, 1.f})
        Box(d.trim(), {s * x, 0.05f, -0.05f}, {0.04f, 0.1f, 0.06f}, tones::kBlack);
}

} // namespace

std::vector<KitStyle> LightBarStyles() {
    return {
        nullptr,
        [](KitDraft& d) { // long LED bar
            Mounts(d, 0.55f);
            Box(d.trim(), {0, 0.12f, -0.05f}, {1.3f, 0.08f, 0.1f}, tones::kBlack);
            // The bar's face is at z 0, so the lens is centred 0.001 in front of it.
            Box(d.lamp(), {0, 0.12f, 0.001f}, {1.24f, 0.05f, 0.004f}, tones::kLedLamp, {}, kPosZ);
        },
        [](KitDraft& d) { // four spots
            Mounts(d, 0.6f);
            Tube(d.trim(), {-0.62f, 0.1f, -0.05f}, {0.62f, 0.1f, -0.05f}, 0.02f, 6, tones::kBlack);
            // The housings reach down to y 0.104 and the tube's top is at 0.12, so each lamp sits
            // into the tube.
            for (float x : {-0.48f, -0.16f, 0.16f, 0.48f})
                RoundLamp(d, {x, 0.19f, 0}, 0.07f);
        },
        [](KitDraft& d) { // two big lamps
            Mounts(d, 0.45f);
            Tube(d.trim(), {-0.5f, 0.1f, -0.05f}, {0.5f, 0.1f, -0.05f}, 0.025f, 6, tones::kChrome);
            // Larger lamps need a higher centre: 0.23 less the housing radius of 0.136 gives
            // 0.094, still touching the tube.
            for (float s : {-1.f, 1.f})
                RoundLamp(d, {s * 0.33f, 0.23f, 0}, 0.12f, tones::kFogLamp);
        },
        [](KitDraft& d) { // curved LED bar
            Mounts(d, 0.6f);
            const int parts = 5;
            for (int i = 0; i < parts; ++i) {
                // The middle of each segment on a scale from -1 to 1: -0.8, -0.4, 0, 0.4 and 0.8
                // for five parts. Adding the float first keeps the division from being a
                // whole-number one.
                float t = (static_cast<float>(i) + 0.5f) / parts * 2 - 1;
                float angle = t * 22;
                // Depth falls off with the square of t, which makes the curve: the middle is at z
                // -0.05 and the end segments at about -0.127, turned 17.6 degrees. Centres are
                // 0.248 apart and segments 0.27 wide, so neighbours overlap without gaps.
                Vector3 at{t * 0.62f, 0.13f, -0.05f - 0.12f * t * t};
                Quaternion turn = Quaternion::Euler(0, angle, 0);
                Box(d.trim(), at, {0.27f, 0.08f, 0.1f}, tones::kBlack, turn);
                // The offset is turned along with the segment. It is half the 0.1 depth plus
                // 0.001, so each lens stays on its own segment's face; a plain z offset would slip
                // off the turned ones.
                Box(d.lamp(), at + turn * Vector3{0, 0, 0.051f}, {0.25f, 0.05f, 0.004f},
                    tones::kLedLamp, turn, kPosZ);
            }
        },
        [](KitDraft& d) { // bar with cube lamps
            Mounts(d, 0.4f);
            Box(d.trim(), {0, 0.12f, -0.05f}, {0.9f, 0.07f, 0.09f}, tones::kBlack);
            Box(d.lamp(), {0, 0.12f, 0.0f}, {0.86f, 0.04f, 0.004f}, tones::kLedLamp, {}, kPosZ);
            for (float s : {-1.f, 1.f}) {
                // The cubes stand apart from the bar, which ends at x 0.45 while they start at
                // 0.51. Their faces are at z 0, with the amber lens just in front.
                Box(d.trim(), {s * 0.58f, 0.13f, -0.05f}, {0.14f, 0.14f, 0.1f}, tones::kBlack);
                Box(d.lamp(), {s * 0.58f, 0.13f, 0.001f}, {0.1f, 0.1f, 0.004f}, tones::kAmberLamp,
                    {}, kPosZ);
            }
        },
    };
}

} // namespace scenes
