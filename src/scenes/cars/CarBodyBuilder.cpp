// The body builder: recipe blocks become prisms (cut round the wheels), glass gets frames,
// pillars and a dark inside, and lamps, grille, fenders, mirrors, bars, spare wheel, axles and
// frame rails are added where the recipe and the wheel layout put them.
#include "scenes/cars/CarBodyBuilder.h"

#include "scenes/cars/CarTones.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace scenes {

using namespace carshapes;
using engine::Quaternion;

namespace {

// Also the depth of the square cut above the tyre: a 0.35 m wheel gets openings reaching 0.42 m
// either side of its axle and up to 0.77 m.
constexpr float kArchGapM = 0.07f; // between the tyre and its opening
constexpr float kFrameM = 0.026f;  // window frame bar, half its thickness
// Thicker than the frame bars, so a pillar stands out from the frame it runs into.
constexpr float kPillarM = 0.034f;
constexpr float kInsideM = 0.05f; // the dark inside stays this far behind the glass
// From a bumper's middle up to the middle of a plate just above the tallest stock bumper.
constexpr float kBumperReachM = 0.21f;

// Plain average of the corners, not weighted by area, which is enough for Glazing to shrink
// towards. The divisor is at least 1, so an empty outline does not divide by zero.
Vector2 Centroid(const Outline& outline) {
    Vector2 c;
    for (const Vector2& p : outline)
        c = c + p;
    return c * (1.f / static_cast<float>(std::max<size_t>(outline.size(), 1)));
}

// Shoelace sum over the closed outline. The absolute value makes the winding direction irrelevant,
// and fewer than three corners give 0.
float Area(const Outline& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// Heights where a vertical line at z crosses an outline (z along the outline's x).
std::vector<float> CrossingsAtZ(const Outline& outline, float z) {
    std::vector<float> ys;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // An edge running straight up has no single crossing and would divide by zero; its
        // neighbours report its ends. Both ends of an edge count, so a corner exactly on z can
        // appear twice, which does no harm to a caller taking the lowest and highest.
        if ((z < std::min(a.x, b.x)) || (z > std::max(a.x, b.x)) || std::fabs(b.x - a.x) < 1e-6f)
            continue;
        ys.push_back(a.y + (b.y - a.y) * (z - a.x) / (b.x - a.x));
    }
    return ys;
}

// Where a horizontal line at y crosses an outline, as z values.
std::vector<float> CrossingsAtY(const Outline& outline, float y) {
    std::vector<float> zs;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The slack keeps a height equal to the outline's top or bottom from being lost to
        // rounding.
        if (y < std::min(a.y, b.y) - 1e-4f || y > std::max(a.y, b.y) + 1e-4f) continue;
        // A level edge lies wholly on the line, so both its ends count; interpolating along it
        // would divide by zero.
        if (std::fabs(b.y - a.y) < 1e-6f) {
            zs.push_back(a.x);
            zs.push_back(b.x);
        } else {
            zs.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
    }
    return zs;
}

Color LampColour(LampKind kind) {
    switch (kind) {
    case LampKind::Head:
        return tones::kHeadLamp;
    case LampKind::Indicator:
        return tones::kAmberLamp;
    case LampKind::Fog:
        return tones::kFogLamp;
    case LampKind::Tail:
        return tones::kTailLamp;
    }
    // Any kind without a case above is drawn in the head lamp's colour.
    return tones::kHeadLamp;
}

// Builds one body, gathering facts as it draws. Block, AddBox and Glazing record paint faces, the
// tub's width, cut arches and the windscreen; the later steps and Anchors read them to place their
// parts. One object serves one Run, since meshes and records only grow. It keeps references to the
// recipe and car, which must outlive it.
class BodyBuild {
public:
    BodyBuild(const CarRecipe& recipe, const CarEntry& car) : r_(recipe), car_(car) {
        const CarBodySize& s = car.size;
        const vehicle::CarTuning& t = car.tuning;
        w_ = s.width, l_ = s.length, h_ = s.height, floor_ = s.floorHeight;
        radius_ = t.wheelRadius;
        // The axles sit half a wheelbase either side of the shifted middle: a wheelbase of 2.6
        // with a shift of 0.1 puts them at 1.4 and -1.2.
        frontAxle_ = t.wheelBase / 2 + s.axleShift;
        rearAxle_ = -t.wheelBase / 2 + s.axleShift;
        opening_ = radius_ + kArchGapM;
        // The wheel's centre is one radius above the ground, so this is that height plus opening_.
        archTop_ = 2 * radius_ + kArchGapM;
        // The order must match the numbering of Skin, because MeshFor uses the skin as an index,
        // and Run hands the meshes out in the same order.
        for (const char* name : {"Body", "Glass", "Trim", "Lamps"})
            meshes_.push_back(NewMesh(car.model + " " + name));
    }

    // The order matters: lamps, grille, a standing spare and the anchors ask FaceZ where the paint
    // ends, so blocks and boxes come first; mirrors and snorkel need the windscreen found by
    // Glazing; Underside needs to know whether arches were cut.
    CarBody Run() {
        for (const BodyBlock& block : r_.blocks)
            Block(block);
        for (const BodyBox& box : r_.boxes)
            AddBox(box);
        for (const BodyBlock& block : r_.blocks)
            if (block.skin == Skin::Glass) Glazing(block);
        for (const LampSpot& lamp : r_.lamps)
            Lamp(lamp);
        Grille();
        Fenders();
        if (r_.mirrors) Mirrors();
        if (r_.snorkel) Snorkel();
        if (r_.spare.fitted) Spare();
        for (const BarRun& bar : r_.bars)
            Bar(bar);
        Underside();

        CarBody body;
        Mesh& paint = *meshes_[0];
        // The projection spans the bounds of the whole paint mesh, so it has to wait until the
        // last paint, including window frames and pillars, is in.
        ProjectUvs(paint, MeasureBounds(paint));
        for (auto& mesh : meshes_)
            Finish(*mesh);
        body.meshes = {meshes_[0], meshes_[1], meshes_[2], meshes_[3]};
        body.anchors = Anchors();
        return body;
    }

private:
    // Share 0 is the body's floor and 1 its full height: with the floor at 0.45 and a height of
    // 1.8, a share of 0.5 gives 1.125.
    float Y(float share) const { return floor_ + share * (h_ - floor_); }
    // Across and along, shares run from -1 to 1 about the middle, hence the halves; height goes
    // through Y.
    Vector3 At(Vector3 n) const { return {n.x * w_ / 2, Y(n.y), n.z * l_ / 2}; }
    Mesh& MeshFor(Skin skin) { return *meshes_[static_cast<size_t>(skin)]; }

    // Converts a recipe side view to metres. In the result x holds the body's z and y the height,
    // as the crossing helpers and Clip calls expect.
    Outline Side(const Outline& shares) const {
        Outline out;
        for (const Vector2& p : shares)
            out.push_back({p.x * l_ / 2, Y(p.y)});
        return out;
    }

    // Half-widths at the block's bottom and top, with the outline's lowest and highest points as
    // their heights. The huge starting values give way to the first corner.
    HalfWidth WidthOf(const BodyBlock& block, const Outline& side) const {
        HalfWidth hw{block.widthLow * w_ / 2, block.widthHigh * w_ / 2, 1e9f, -1e9f};
        for (const Vector2& p : side) {
            hw.yLow = std::min(hw.yLow, p.y);
            hw.yHigh = std::max(hw.yHigh, p.y);
        }
        return hw;
    }

    void Block(const BodyBlock& block) {
        Outline side = Side(block.side);
        HalfWidth hw = WidthOf(block, side);
        // The uncut side is stored, so FaceZ still finds the body's face at heights where the
        // wheel openings remove paint.
        if (block.skin == Skin::Paint) surfaces_.push_back(side);
        // The first paint block in the recipe sets the width that fenders, snorkel and skirts line
        // up with, so block order matters.
        if (block.skin == Skin::Paint && !tubWidth_) tubWidth_ = hw;
        // A block that starts above the openings has nothing to cut, even if it asks for arches.
        if (!block.wheelArches || hw.yLow >= archTop_) {
            Prism(MeshFor(block.skin), side, hw, block.tone);
            return;
        }
        // Above the openings in one piece; below them, the pieces before, between and behind.
        float f0 = frontAxle_ - opening_, f1 = frontAxle_ + opening_;
        // Clip keeps the side where the point's dot product with the normal is at most the limit,
        // so a negated normal and limit keep what lies above or ahead. Front axle 1.3 with opening
        // 0.42 leaves a gap from 0.88 to 1.72.
        float r0 = rearAxle_ - opening_, r1 = rearAxle_ + opening_;
        Outline upper = Clip(side, {0, -1}, -archTop_);
        Outline lower = Clip(side, {0, 1}, archTop_);
        std::vector<Outline> pieces = {upper, Clip(lower, {-1, 0}, -f1),
                                       Clip(Clip(lower, {1, 0}, f0), {-1, 0}, -r1),
                                       Clip(lower, {1, 0}, r0)};
        for (const Outline& piece : pieces)
            if (piece.size() >= 3 && Area(piece) > 1e-4f)
                Prism(MeshFor(block.skin), piece, hw, block.tone);
        cutArches_ = true;
    }

    void AddBox(const BodyBox& box) {
        Vector3 centre = At(box.centre);
        // Across and along, a size of 2 spans the full body, matching At's -1 to 1; in height, 1
        // spans floor to top.
        Vector3 size{box.size.x * w_ / 2, box.size.y * (h_ - floor_), box.size.z * l_ / 2};
        Box(MeshFor(box.skin), centre, size, box.tone);
        if (box.mirrored) Box(MeshFor(box.skin), {-centre.x, centre.y, centre.z}, size, box.tone);
        // Only a single paint box crossing the centreline can move the body's face; one off to the
        // side must not push lamps or bumpers outwards.
        if (box.skin == Skin::Paint && !box.mirrored && std::fabs(centre.x) < size.x / 2)
            boxes_.push_back({centre, size});
    }

    void Glazing(const BodyBlock& block) {
        Outline side = Side(block.side);
        HalfWidth hw = WidthOf(block, side);
        // A dark inside, so tinted glass reads as glass rather than showing the body's top.
        Vector2 c = Centroid(side);
        Outline inside;
        for (const Vector2& p : side) {
            Vector2 d = p - c;
            float length = d.Length();
            // Each corner moves 5 cm towards the centre: one 0.5 m away keeps nine tenths of its
            // distance. A corner closer than that lands on the centre, which also avoids dividing
            // by a zero length.
            inside.push_back(length > kInsideM ? p - d * (kInsideM / length) : c);
        }
        HalfWidth insideWidth = hw;
        insideWidth.low -= kInsideM;
        insideWidth.high -= kInsideM;
        Prism(MeshFor(Skin::Trim), inside, insideWidth, tones::kCabin);

        // Frames round the side windows; the lowest edge sits in the body.
        Mesh& paint = MeshFor(Skin::Paint);
        for (size_t i = 0; i < side.size(); ++i) {
            Vector2 a = side[i], b = side[(i + 1) % side.size()];
            // Skips an edge whose two ends are both within 1 cm of the glass's lowest point; a
            // rising edge keeps its frame.
            if (a.y < hw.yLow + 0.01f && b.y < hw.yLow + 0.01f) continue;
            // Each end takes the half-width at its own height, so the bar leans in with the glass.
            for (float s : {-1.f, 1.f})
                Tube(paint, {s * hw.At(a.y), a.y, a.x}, {s * hw.At(b.y), b.y, b.x}, kFrameM, 4,
                     Color::White());
        }
        for (float share : r_.pillars) {
            std::vector<float> ys = CrossingsAtZ(side, share * l_ / 2);
            // The recipe's pillars are tried on each glass block; one that misses this block's
            // outline has no two heights to join.
            if (ys.size() < 2) continue;
            float y0 = *std::min_element(ys.begin(), ys.end());
            float y1 = *std::max_element(ys.begin(), ys.end());
            float z = share * l_ / 2;
            for (float s : {-1.f, 1.f})
                Tube(paint, {s * hw.At(y0), y0, z}, {s * hw.At(y1), y1, z}, kPillarM, 4,
                     Color::White());
        }
        // Later glass blocks leave the windscreen alone, so the recipe's first glass block should
        // be the one mirrors and snorkel belong to.
        if (!windscreen_) {
            // Its foot and top: the front-most of the lowest and of the highest corners.
            Windscreen w{hw, {-1e9f, hw.yLow}, {-1e9f, hw.yHigh}};
            for (const Vector2& p : side) {
                // Corners within 2 cm of the bottom count as lowest. With two of them at z 0.6 and
                // -1.2, the foot is the one at 0.6.
                if (p.y < hw.yLow + 0.02f && p.x > w.foot.x) w.foot = p;
                if (p.y > hw.yHigh - 0.02f && p.x > w.top.x) w.top = p;
            }
            windscreen_ = w;
        }
    }

    // The body's face at a height: the paint reaching furthest forward (or back).
    float FaceZ(float y, float direction) const {
        // Comparing z times direction lets one maximum serve both ends: rear faces at -1.9 and
        // -2.1 compare as 1.9 and 2.1, and the winner turns back into -2.1.
        float best = -std::numeric_limits<float>::infinity();
        for (const Outline& side : surfaces_)
            for (float z : CrossingsAtY(side, y))
                best = std::max(best, z * direction);
        for (const auto& [centre, size] : boxes_)
            if (std::fabs(y - centre.y) <= size.y / 2)
                best = std::max(best, (centre.z + direction * size.z / 2) * direction);
        // With no paint at this height, the end of the body's overall length stands in.
        return std::isfinite(best) ? best * direction : direction * l_ / 2;
    }
    float FrontZ(float y) const { return FaceZ(y, 1); }
    float RearZ(float y) const { return FaceZ(y, -1); }

    void Lamp(const LampSpot& lamp) {
        // Tail lamps go on the rear face; the other kinds go on the front.
        bool rear = lamp.kind == LampKind::Tail;
        float direction = rear ? -1.f : 1.f;
        float y = Y(lamp.y);
        float z = rear ? RearZ(y) : FrontZ(y);
        float size = lamp.sizeM;
        Color colour = LampColour(lamp.kind);
        for (float s : {-1.f, 1.f}) {
            float x = s * lamp.x * w_ / 2;
            if (lamp.round) {
                // The lens ends 7 mm further out than the black tube below, which is 14 mm larger
                // in radius, so the black shows as a rim round it.
                Tube(MeshFor(Skin::Lamp), {x, y, z - 0.02f * direction},
                     {x, y, z + 0.025f * direction}, size / 2, 10, colour);
                Tube(MeshFor(Skin::Trim), {x, y, z - 0.02f * direction},
                     {x, y, z + 0.018f * direction}, size / 2 + 0.014f, 10, tones::kBlack);
            } else {
                // Rear lamps stand upright and front ones lie flat: a size of 0.2 gives 0.16 by
                // 0.2 at the back and 0.2 by 0.12 in front.
                Vector3 extent =
                    rear ? Vector3{size * 0.8f, size, 0.05f} : Vector3{size, size * 0.6f, 0.05f};
                Box(MeshFor(Skin::Lamp), {x, y, z + 0.008f * direction}, extent, colour);
                // A 14 mm border on each side. Its face lies 13 mm behind the lens's, so it frames
                // the lamp without covering it.
                Box(MeshFor(Skin::Trim), {x, y, z}, extent + Vector3{0.028f, 0.028f, -0.01f},
                    tones::kBlack);
            }
        }
    }

    void Grille() {
        const GrilleSpot& g = r_.grille;
        // Without a usable grille grilleFaceZ_ stays unset, and Anchors falls back to the front
        // face at a fixed height.
        if (g.halfWidth <= 0 || g.yHigh <= g.yLow) return;
        float y0 = Y(g.yLow), y1 = Y(g.yHigh), hw = g.halfWidth * w_ / 2;
        float ym = (y0 + y1) / 2, z = FrontZ(ym);
        grilleFaceZ_ = z;
        Mesh& trim = MeshFor(Skin::Trim);
        Box(trim, {0, ym, z + 0.004f}, {2 * hw, y1 - y0, 0.04f}, tones::kBlack);
        Color bar = g.chrome ? tones::kChrome : tones::kSteel;
        for (int i = 0; i < g.bars; ++i) {
            // Centres the bars in equal slots: four bars sit at 0.125, 0.375, 0.625 and 0.875 of
            // the span.
            float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(g.bars);
            // Bars reach from 0.015 to 0.045 ahead of the face and the black panel ends at 0.024,
            // so their backs are buried and the rear faces are left out. Front plates are placed
            // 0.055 out to clear them.
            if (g.upright)
                Box(trim, {-hw + 2 * hw * t, ym, z + 0.03f}, {0.035f, (y1 - y0) * 0.88f, 0.03f},
                    bar, {}, kAllFaces & ~kNegZ);
            else
                Box(trim, {0, y0 + (y1 - y0) * t, z + 0.03f}, {2 * hw * 0.94f, 0.03f, 0.03f}, bar,
                    {}, kAllFaces & ~kNegZ);
        }
    }

    // A fender follows a line in the side view, as flat boxes from inner to outer half-width.
    void Fender(const std::vector<Vector2>& line, float inner, float outer) {
        Mesh& trim = MeshFor(Skin::Trim);
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            Vector2 a = line[i], b = line[i + 1];
            Vector2 d = b - a;
            float length = d.Length();
            // Two points this close give no usable direction to turn the box to.
            if (length < 1e-4f) continue;
            // Turns the box's long z axis along the segment; the line's x is the body's z.
            Quaternion turn = Quaternion::LookRotation({0, d.y, d.x});
            Vector2 mid = (a + b) * 0.5f;
            for (float s : {-1.f, 1.f})
                Box(trim, {s * (inner + outer) / 2, mid.y, mid.x},
                    {outer - inner, 0.05f, length + 0.03f}, tones::kBlack, turn);
        }
    }

    void Fenders() {
        if (r_.fenders == Fenders::None || !tubWidth_) return;
        const vehicle::CarTuning& t = car_.tuning;
        // Starts 3 cm inside the paint so no gap shows along the body.
        float inner = tubWidth_->At(archTop_) - 0.03f;
        // Reaches 4 cm past the tyre's outer face, but is never narrower than 9 cm: a track of 1.6
        // and a wheel width of 0.25 give 0.965 from the middle.
        float outer = std::max(inner + 0.09f, t.trackWidth / 2 + t.wheelWidth / 2 + 0.04f);
        for (float axle : {frontAxle_, rearAxle_}) {
            std::vector<Vector2> line;
            if (r_.fenders == Fenders::Square) {
                // Front to back: a slope up, a flat top 2 cm above the opening and a slope down.
                line = {{axle + opening_ + 0.05f, archTop_ - 0.4f * radius_},
                        {axle + opening_ * 0.72f, archTop_ + 0.02f},
                        {axle - opening_ * 0.72f, archTop_ + 0.02f},
                        {axle - opening_ - 0.05f, archTop_ - 0.4f * radius_}};
            } else {
                // Six points from 15 to 165 degrees round the wheel's centre, 2 cm outside the
                // opening's radius, make five flat segments.
                for (int i = 0; i <= 5; ++i) {
                    float angle = engine::kDeg2Rad * (15.f + 30.f * static_cast<float>(i));
                    float reach = opening_ + 0.02f;
                    line.push_back(
                        {axle + reach * std::cos(angle), radius_ + reach * std::sin(angle)});
                }
            }
            Fender(line, inner, outer);
        }
    }

    void Mirrors() {
        if (!windscreen_) return;
        Mesh& trim = MeshFor(Skin::Trim);
        const Vector2 foot = windscreen_->foot;
        // In the side view x is the body's z, so the mirror sits 6 cm above the windscreen's foot
        // and 10 cm behind it.
        float y = foot.y + 0.06f, z = foot.x - 0.1f;
        float hw = windscreen_->width.At(foot.y);
        for (float s : {-1.f, 1.f}) {
            // The arm begins 2 cm inside the glass's half-width and ends within the mirror box, so
            // neither end floats.
            Tube(trim, {s * (hw - 0.02f), y, z}, {s * (hw + 0.13f), y + 0.05f, z - 0.03f}, 0.018f,
                 4, tones::kBlack);
            Box(trim, {s * (hw + 0.17f), y + 0.09f, z - 0.04f}, {0.14f, 0.12f, 0.05f},
                tones::kBlack);
        }
    }

    void Snorkel() {
        if (!windscreen_ || !tubWidth_) return;
        Mesh& trim = MeshFor(Skin::Trim);
        const Windscreen& w = *windscreen_;
        // The pipe's radius is 4.5 cm, so 5 cm leaves it just outside the paint; it is fitted on
        // the +x side alone.
        float x = tubWidth_->At(archTop_) + 0.05f;
        Vector3 intake{x, archTop_ + 0.06f, frontAxle_ - 0.1f};
        Vector3 foot{x, w.foot.y + 0.05f, w.foot.x - 0.06f};
        Vector3 top{w.width.At(w.top.y) + 0.06f, w.top.y + 0.08f, w.top.x - 0.02f};
        // Both tubes share the foot point, where the pipe bends from running along the body to
        // climbing beside the windscreen.
        Tube(trim, intake, foot, 0.045f, 8, tones::kBlack);
        Tube(trim, foot, top, 0.045f, 8, tones::kBlack);
        Box(trim, top + Vector3{0, 0.04f, 0.06f}, {0.13f, 0.11f, 0.18f}, tones::kBlack);
    }

    void Spare() {
        const SpareSpot& spot = r_.spare;
        float radius = radius_ * 0.92f, width = car_.tuning.wheelWidth * 0.9f;
        Mesh& trim = MeshFor(Skin::Trim);
        if (spot.lying) {
            Vector3 base = At(spot.at);
            // The recipe's point is the underside of a lying wheel; the tyre rises from it by its
            // width.
            Tube(trim, base, base + Vector3{0, width, 0}, radius, 12, tones::kRubber);
            // The steel disc ends 8 mm above the tyre's side, or it would be hidden inside the
            // rubber.
            Tube(trim, base + Vector3{0, width - 0.02f, 0}, base + Vector3{0, width + 0.008f, 0},
                 radius * 0.55f, 10, tones::kSteel);
            return;
        }
        float y = Y(spot.at.y), x = spot.at.x * w_ / 2;
        // A standing spare ignores the recipe's z and hangs 2 cm behind the rear face at its own
        // height.
        float z = RearZ(y) - 0.02f;
        Tube(trim, {x, y, z}, {x, y, z - width}, radius, 12, tones::kRubber);
        Tube(trim, {x, y, z - width + 0.02f}, {x, y, z - width - 0.008f}, radius * 0.55f, 10,
             tones::kSteel);
    }

    void Bar(const BarRun& bar) {
        Vector3 a = At(bar.from), b = At(bar.to);
        Tube(MeshFor(Skin::Trim), a, b, r_.barRadiusM, 6, tones::kSteel);
        if (bar.mirrored)
            Tube(MeshFor(Skin::Trim), {-a.x, a.y, a.z}, {-b.x, b.y, b.z}, r_.barRadiusM, 6,
                 tones::kSteel);
    }

    // Solid axles, a differential on each, and frame rails: what an off-roader shows below.
    void Underside() {
        const vehicle::CarTuning& t = car_.tuning;
        Mesh& trim = MeshFor(Skin::Trim);
        // The distance from the middle to a wheel's inner face, so the axle tube stops where the
        // wheel begins.
        float reach = t.trackWidth / 2 - t.wheelWidth / 2;
        for (float axle : {frontAxle_, rearAxle_}) {
            Tube(trim, {-reach, radius_, axle}, {reach, radius_, axle}, 0.05f, 6, tones::kDark);
            Box(trim, {0, radius_, axle}, {0.26f, 0.22f, 0.24f}, tones::kDark);
        }
        // Rails appear where the floor is more than 12 cm above the axles or where cut arches open
        // a view below.
        if (floor_ - radius_ > 0.12f || cutArches_) {
            float length = frontAxle_ - rearAxle_ + 2 * radius_;
            float middle = (frontAxle_ + rearAxle_) / 2;
            // The rail is 12 cm high and centred 6 cm down, so its top touches the floor and that
            // face is left out.
            for (float s : {-1.f, 1.f})
                Box(trim, {s * 0.2f * w_, floor_ - 0.06f, middle}, {0.09f, 0.12f, length},
                    tones::kBlack, {}, kAllFaces & ~kPosY);
        }
        // The inner wheel wells, so nothing shows through an opening.
        if (cutArches_) {
            // Stays 4 cm inside the wheels' inner faces; where too little width remains, no well
            // is drawn.
            float well = reach - 0.04f;
            if (well > 0.1f)
                for (float axle : {frontAxle_, rearAxle_})
                    Box(trim, {0, (floor_ + archTop_) / 2, axle},
                        {2 * well, archTop_ - floor_, 2 * opening_}, tones::kWell);
        }
    }

    CarAnchors Anchors() const {
        CarAnchors a;
        a.width = w_, a.length = l_, a.height = h_, a.floorHeight = floor_;
        a.frontAxle = frontAxle_, a.rearAxle = rearAxle_;
        // Reuses the z the grille was drawn at, so parts placed there line up with it.
        a.grilleFaceZ = grilleFaceZ_ ? *grilleFaceZ_ : FrontZ(Y(0.3f));
        float bumperY = Y(r_.bumperY);
        a.frontBumper = {0, bumperY, FrontZ(bumperY)};
        a.rearBumper = {0, bumperY, RearZ(bumperY)};
        // Plates sit clear above the stock bumpers, whatever the recipe asks.
        float lowest = bumperY + kBumperReachM;
        // Raises a plate set too low: with the bumpers' middle at 0.7, no plate sits below 0.91.
        float plateY = std::max(Y(r_.plateY), lowest);
        float rearPlateY = std::max(Y(r_.rearPlateY), lowest);
        // In front of any grille bars behind it.
        a.frontPlate = {0, plateY, FrontZ(plateY) + 0.055f};
        a.rearPlate = {0, rearPlateY, RearZ(rearPlateY) - 0.012f};
        float flagY = Y(0.5f);
        // On the +x side near the edge, 10 cm in from the rear face.
        a.flagFoot = {0.82f * w_ / 2, flagY, RearZ(flagY) + 0.1f};
        // Skirts follow the tub's width at the floor, or the full body width when the recipe has
        // no paint block.
        a.skirtHalfWidth = tubWidth_ ? tubWidth_->At(floor_) : w_ / 2;
        // Both skirt ends stop 2 cm short of the wheel openings, leaving the run between them.
        a.skirtFront = frontAxle_ - opening_ - 0.02f;
        a.skirtRear = rearAxle_ + opening_ + 0.02f;
        a.roof = {r_.roof.front * l_ / 2, r_.roof.rear * l_ / 2, r_.roof.halfWidth * w_ / 2,
                  Y(r_.roof.y)};
        return a;
    }

    const CarRecipe& r_;
    const CarEntry& car_;
    float w_ = 0, l_ = 0, h_ = 0, floor_ = 0, radius_ = 0;
    float frontAxle_ = 0, rearAxle_ = 0, opening_ = 0, archTop_ = 0;
    std::vector<std::shared_ptr<Mesh>> meshes_; // by Skin
    std::vector<Outline> surfaces_;             // the paint blocks' sides, for the faces
    // Centre and size of the paint boxes crossing the centreline, which FaceZ checks beside the
    // blocks.
    std::vector<std::pair<Vector3, Vector3>> boxes_;
    std::optional<HalfWidth> tubWidth_; // the first paint block's
    std::optional<float> grilleFaceZ_;
    bool cutArches_ = false;
    // Foot and top are side-view points, z in x and height in y; width is that of the whole glass
    // block.
    struct Windscreen {
        HalfWidth width;
        Vector2 foot, top;
    };
    std::optional<Windscreen> windscreen_; // of the first glass block
};

} // namespace

// A new builder for each call, so nothing recorded for one car reaches the next.
CarBody BuildCarBody(const CarRecipe& recipe, const CarEntry& car) {
    return BodyBuild(recipe, car).Run();
}

} // namespace scenes
