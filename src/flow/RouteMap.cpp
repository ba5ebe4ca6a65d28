// The route map: its projection, the picture of the route and the per-frame marks.
#include "flow/RouteMap.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace kestrion {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Draws the route and landmarks into a texture, then lays the checkpoint, finish and car marks
// over it as separate UI elements. Redraw calls Frame first, because the origin and scale it
// stores are what ToMap, and through it ToRect, use to place everything. Redraw also places the
// checkpoint and finish marks, so they move only when it runs again. The per-frame work is limited
// to recolouring those marks and moving the arrow, which leaves the texture untouched.
KES_REFLECT(RouteMap) {
    t.Field("Route", &RouteMap::Route);
    t.Field("RouteBreaks", &RouteMap::RouteBreaks);
    t.Field("Checkpoints", &RouteMap::Checkpoints);
    t.Field("Finish", &RouteMap::Finish);
    t.Field("Landmarks", &RouteMap::Landmarks);
    t.Field("Car", &RouteMap::Car);
    t.Field("MapImage", &RouteMap::MapImage);
    t.Field("CheckpointMarks", &RouteMap::CheckpointMarks);
    t.Field("FinishMark", &RouteMap::FinishMark);
    t.Field("CarArrow", &RouteMap::CarArrow);
    t.Field("BackColour", &RouteMap::BackColour);
    t.Field("RouteColour", &RouteMap::RouteColour);
    t.Field("LandmarkColour", &RouteMap::LandmarkColour);
    t.Field("PassedColour", &RouteMap::PassedColour);
    t.Field("NextColour", &RouteMap::NextColour);
    t.Field("LaterColour", &RouteMap::LaterColour);
    t.Field("FinishColour", &RouteMap::FinishColour);
    t.Field("MapPixels", &RouteMap::MapPixels);
    t.Field("MarginPixels", &RouteMap::MarginPixels);
    t.Field("LinePixels", &RouteMap::LinePixels);
    t.Field("LandmarkPixels", &RouteMap::LandmarkPixels);
    t.Handler("Redraw", &RouteMap::Redraw);
}

namespace {

// Lays one colour over another with unpremultiplied alpha, hence the division by the resulting
// alpha. A top alpha of 0.5 at full coverage over 0.6 gives 0.5 + 0.6 * 0.5 = 0.8. A result of
// zero returns early to avoid dividing by it.
Color Over(Color top, float coverage, Color under) {
    float a = std::clamp(top.a * coverage, 0.f, 1.f);
    float out = a + under.a * (1 - a);
    if (out <= 0) return Color::Clear();
    auto mix = [&](float t, float u) { return (t * a + u * under.a * (1 - a)) / out; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), out};
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 pa = p - a, ba = b - a;
    float len2 = ba.x * ba.x + ba.y * ba.y;
    // The nearest point's place along the segment, from 0 at a to 1 at b. A segment of no length
    // takes 0 and so measures the distance to a, which is what Disc relies on.
    float h = len2 > 0 ? std::clamp((pa.x * ba.x + pa.y * ba.y) / len2, 0.f, 1.f) : 0.f;
    return (pa - ba * h).Length();
}

// How much of each pixel a set of thick segments and discs covers, antialiased over a pixel.
class Coverage {
public:
    explicit Coverage(int size) : size_(size), cover_(size_t(size) * size, 0.f) {}
    void Segment(Vector2 a, Vector2 b, float halfWidth) {
        // Only pixels the shape can touch are visited, with one more on each side for the soft
        // edge. Clamping to the picture lets shapes run past its border.
        int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - halfWidth - 1)));
        int x1 = std::min(size_ - 1, int(std::ceil(std::max(a.x, b.x) + halfWidth + 1)));
        int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - halfWidth - 1)));
        int y1 = std::min(size_ - 1, int(std::ceil(std::max(a.y, b.y) + halfWidth + 1)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float d = DistanceToSegment({x + 0.5f, y + 0.5f}, a, b);
                float& c = cover_[size_t(y) * size_ + x];
                // Coverage fades over one pixel: with a half width of 1.75 it is full up to a
                // distance of 1.25, 0.25 at 2 and none from 2.25. Taking the maximum instead of a
                // sum keeps the joint of two segments from growing heavier than the line.
                c = std::max(c, std::clamp(halfWidth + 0.5f - d, 0.f, 1.f));
            }
    }
    void Disc(Vector2 centre, float radius) { Segment(centre, centre, radius); }
    float at(int x, int y) const { return cover_[size_t(y) * size_ + x]; }

private:
    int size_;
    std::vector<float> cover_;
};

} // namespace

// Works from the gates' active state alone, with no stored progress. With gate 0 inactive and
// gates 1 and 2 active, the marks are Passed, Next and Later. A null gate counts as passed, and an
// index outside the list as Later.
RouteMap::Mark RouteMap::MarkOf(int checkpoint) const {
    if (checkpoint < 0 || checkpoint >= static_cast<int>(Checkpoints.size())) return Mark::Later;
    auto live = [&](int i) {
        const engine::GameObject* gate = Checkpoints[i].get();
        return gate && gate->activeSelf();
    };
    if (!live(checkpoint)) return Mark::Passed;
    for (int i = 0; i < checkpoint; ++i)
        if (live(i)) return Mark::Later;
    return Mark::Next;
}

Vector2 RouteMap::ToMap(Vector3 world) const {
    return {(world.x - minXZ_.x) * pixelsPerMetre_ + MarginPixels,
            (world.z - minXZ_.y) * pixelsPerMetre_ + MarginPixels};
}

// Turns the pixel position into a share of the picture and scales it to the rect's actual size.
// Pixel 44 of 176 is a quarter across, so on a rect 200 wide the offset is (0.25 - 0.5) * 200 =
// -50.
Vector2 RouteMap::ToRect(Vector3 world) const {
    Vector2 size{static_cast<float>(MapPixels), static_cast<float>(MapPixels)};
    if (const engine::RawImage* image = MapImage.get())
        if (auto* rect = image->gameObject().GetComponent<engine::RectTransform>()) {
            engine::Rect r = rect->WorldRect();
            size = {r.width, r.height};
        }
    Vector2 p = ToMap(world);
    float side = static_cast<float>(std::max(MapPixels, 1));
    // A car off the edge of the map stays on its rim.
    return {(std::clamp(p.x / side, 0.f, 1.f) - 0.5f) * size.x,
            (std::clamp(p.y / side, 0.f, 1.f) - 0.5f) * size.y};
}

// Fits everything it shows into the picture inside its margin, at one scale for both axes.
void RouteMap::Frame() {
    float minX = 1e30f, minZ = 1e30f, maxX = -1e30f, maxZ = -1e30f;
    auto take = [&](Vector3 p) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    };
    for (Vector3 p : Route)
        take(p);
    for (Vector3 p : Landmarks)
        take(p);
    for (const auto& gate : Checkpoints)
        if (gate) take(gate->transform().position());
    if (Finish) take(Finish->position());
    // With nothing to show the limits are still reversed, so the frame falls back to the world
    // origin.
    if (minX > maxX) minX = maxX = minZ = maxZ = 0;
    float inside = static_cast<float>(std::max(1, MapPixels - 2 * MarginPixels));
    // The longer side sets the scale, and the floor of 1 m avoids a division by zero for a single
    // point. A route 300 m by 100 m on 176 pixels with margins of 12 gets 152 / 300, about 0.51
    // pixels per metre, and the short side starts 100 m before its lowest point.
    float extent = std::max({maxX - minX, maxZ - minZ, 1.f});
    pixelsPerMetre_ = inside / extent;
    // The shorter side is centred.
    minXZ_ = {minX - (extent - (maxX - minX)) * 0.5f, minZ - (extent - (maxZ - minZ)) * 0.5f};
}

void RouteMap::Redraw() {
    Frame();
    const int size = std::max(1, MapPixels);
    if (!picture_ || picture_->width() != size)
        picture_ = std::make_shared<engine::Texture2D>(size, size, "RouteMap");
    // Shapes are gathered as coverage first and coloured once per pixel afterwards, so overlapping
    // segments of a translucent colour do not build up.
    Coverage line(size), rim(size), landmarks(size), landmarkRim(size);
    const float half = LinePixels * 0.5f;
    for (size_t i = 0; i + 1 < Route.size(); ++i) {
        // A break at index 3 leaves out the segment from point 2 to point 3, and the new line
        // begins at point 3.
        if (std::find(RouteBreaks.begin(), RouteBreaks.end(), static_cast<int>(i + 1)) !=
            RouteBreaks.end())
            continue;
        Vector2 a = ToMap(Route[i]), b = ToMap(Route[i + 1]);
        line.Segment(a, b, half);
        rim.Segment(a, b, half + 1.5f);
    }
    for (Vector3 p : Landmarks) {
        landmarks.Disc(ToMap(p), LandmarkPixels);
        landmarkRim.Disc(ToMap(p), LandmarkPixels + 1.5f);
    }
    const Color dark{0.02f, 0.02f, 0.03f, 0.9f};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The order of layers matters: the route's dark rim, the route, the landmarks' rim,
            // then the landmarks, which therefore stay visible where the route crosses them.
            Color c = Over(dark, rim.at(x, y), BackColour);
            c = Over(RouteColour, line.at(x, y), c);
            c = Over(dark, landmarkRim.at(x, y), c);
            picture_->SetPixel(x, y, Over(LandmarkColour, landmarks.at(x, y), c));
        }
    picture_->Apply();
    if (engine::RawImage* image = MapImage.get()) image->texture = picture_;

    for (size_t i = 0; i < CheckpointMarks.size() && i < Checkpoints.size(); ++i)
        if (CheckpointMarks[i] && Checkpoints[i])
            if (auto* rect = CheckpointMarks[i]->gameObject().GetComponent<engine::RectTransform>())
                rect->anchoredPosition = ToRect(Checkpoints[i]->transform().position());
    if (FinishMark && Finish)
        if (auto* rect = FinishMark->gameObject().GetComponent<engine::RectTransform>())
            rect->anchoredPosition = ToRect(Finish->position());
}

// A mark without a matching checkpoint counts as Later and so keeps the finish in its own colour.
// With no marks at all, the finish takes the next colour at once.
void RouteMap::ColourMarks() {
    bool allPassed = true;
    for (size_t i = 0; i < CheckpointMarks.size(); ++i) {
        Mark mark = MarkOf(static_cast<int>(i));
        allPassed = allPassed && mark == Mark::Passed;
        if (engine::Image* image = CheckpointMarks[i].get())
            image->color = mark == Mark::Passed ? PassedColour
                           : mark == Mark::Next ? NextColour
                                                : LaterColour;
    }
    // Once every gate is behind, the finish is where to go.
    if (engine::Image* finish = FinishMark.get())
        finish->color = allPassed ? NextColour : FinishColour;
}

void RouteMap::MoveArrow() {
    // The search by tag repeats each frame until a car is found, so one that appears after the map
    // started is still picked up.
    if (!Car)
        if (engine::GameObject* car = engine().FindWithTag("PlayerCar")) Car = &car->transform();
    engine::RectTransform* arrow = CarArrow.get();
    if (!arrow) return;
    engine::Transform* car = Car.get();
    arrow->gameObject().SetActive(car != nullptr);
    if (!car) return;
    arrow->anchoredPosition = ToRect(car->position());
    // Only the horizontal part of the heading counts: east (1, 0) gives atan2(-1, 0), or -90
    // degrees. A car pointing almost straight up or down has no usable heading, and the arrow
    // keeps its last rotation.
    Vector3 ahead = car->forward();
    // The arrow points up at rotation 0; a heading east (+X) turns it a quarter clockwise.
    if (std::fabs(ahead.x) + std::fabs(ahead.z) > 1e-4f)
        arrow->rotationDegrees = std::atan2(-ahead.x, ahead.z) * engine::kRad2Deg;
}

void RouteMap::Start() {
    Redraw();
}

void RouteMap::LateUpdate() {
    ColourMarks();
    MoveArrow();
}

} // namespace kestrion
