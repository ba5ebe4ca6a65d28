// The route map's projection and picture: what it shows fits the picture at one scale, north
// up and east right, so a known car position lands on a known pixel with the arrow turned to
// its heading, and the route is drawn where the projection puts it.
#include "flow/RouteMap.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector2;
using engine::Vector3;

bool Near(engine::Color a, engine::Color b, float tolerance = 0.05f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
           std::fabs(a.b - b.b) < tolerance;
}

// A 200 m by 100 m route on a 100-pixel map with a 10-pixel margin: 0.4 pixels a metre, the
// shorter north-south side centred (z from -50 m to 150 m fills the height).
struct SmallMap {
    SmallMap() {
        engine::GameObject& node = e.scene().CreateObject("RouteMap");
        node.AddComponent<engine::RectTransform>().Place({0, 0}, {200, 200});
        map = &node.AddComponent<kestrion::RouteMap>();
        map->Route = {{0, 0, 0}, {200, 0, 0}, {200, 0, 100}};
        map->MapPixels = 100;
        map->MarginPixels = 10;
        engine::GameObject& picture = node.CreateChild("Picture");
        picture.AddComponent<engine::RectTransform>().Fill();
        map->MapImage = picture.AddComponent<engine::RawImage>();
        engine::GameObject& arrow = picture.CreateChild("Car");
        map->CarArrow = arrow.AddComponent<engine::RectTransform>();
        car = &e.scene().CreateObject("Car");
        map->Car = &car->transform();
        e.Frames(1);
    }
    testing_support::TestEngine e;
    kestrion::RouteMap* map = nullptr;
    engine::GameObject* car = nullptr;
};

TEST(RouteMap, ACarPositionLandsOnItsPixelWithTheArrowTurnedToItsHeading) {
    SmallMap m;
    struct Case {
        Vector3 at;
        float yawDegrees;
        Vector2 pixel;
        float arrowDegrees; // counter-clockwise on screen
    } cases[] = {
        {{0, 0, 0}, 0, {10, 30}, 0},         // start, heading north: arrow up
        {{100, 5, 0}, 90, {50, 30}, -90},    // heading east: a quarter clockwise
        {{200, 0, 100}, 180, {90, 70}, 180}, // heading south
        {{200, 0, 150}, -90, {90, 90}, 90},  // the top edge, heading west
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.z));
        m.car->transform().SetPositionAndRotation(c.at,
                                                  engine::Quaternion::Euler(0, c.yawDegrees, 0));
        m.e.Frames(1);
        Vector2 p = m.map->ToMap(c.at);
        EXPECT_NEAR(p.x, c.pixel.x, 0.01f);
        EXPECT_NEAR(p.y, c.pixel.y, 0.01f);
        // The arrow sits on that pixel of the 200-pixel-wide rect, measured from its centre.
        Vector2 onRect = m.map->CarArrow->anchoredPosition;
        EXPECT_NEAR(onRect.x, (c.pixel.x / 100 - 0.5f) * 200, 0.05f);
        EXPECT_NEAR(onRect.y, (c.pixel.y / 100 - 0.5f) * 200, 0.05f);
        float turn = std::remainder(m.map->CarArrow->rotationDegrees - c.arrowDegrees, 360.f);
        EXPECT_NEAR(turn, 0, 0.5f);
    }
}

TEST(RouteMap, TheRouteIsDrawnWhereTheProjectionPutsIt) {
    SmallMap m;
    const auto& picture = m.map->picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(m.map->MapImage->texture, picture);
    auto pixel = [&](Vector3 world) {
        Vector2 p = m.map->ToMap(world);
        return picture->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    for (Vector3 onRoute : {Vector3{40, 0, 0}, Vector3{150, 0, 0}, Vector3{200, 0, 60}})
        EXPECT_TRUE(Near(pixel(onRoute), m.map->RouteColour)) << onRoute.x << "," << onRoute.z;
    for (Vector3 off : {Vector3{60, 0, 80}, Vector3{120, 0, -40}})
        EXPECT_TRUE(Near(pixel(off), m.map->BackColour)) << off.x << "," << off.z;
}

// A break starts a new line: nothing is drawn between the end of one line and the next.
TEST(RouteMap, LinesApartStayApart) {
    SmallMap m;
    m.map->Route = {{0, 0, 0}, {200, 0, 0}, {0, 0, 100}, {200, 0, 100}};
    m.map->RouteBreaks = {2};
    m.map->Redraw();
    Vector2 across = m.map->ToMap({100, 0, 50}); // the diagonal a missing break would draw
    EXPECT_TRUE(Near(m.map->picture()->GetPixel(int(across.x), int(across.y)), m.map->BackColour));
    Vector2 second = m.map->ToMap({100, 0, 100});
    EXPECT_TRUE(Near(m.map->picture()->GetPixel(int(second.x), int(second.y)), m.map->RouteColour));
}

} // namespace
