// The car-part and track-prop primitives face outwards (the renderer culls back faces, so a wrong
// winding is a hole in the car) and the recipes' outlines are convex (their sides are drawn as
// fans).
#include "scenes/cars/CarShapes.h"
#include "scenes/cars/CarModels.h"
#include "scenes/tracks/MeshKit.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using namespace scenes::carshapes;

namespace {

// Draws each shape into an empty mesh and checks every triangle it adds against a point on the
// shape's inner side. A case pairs a drawing function with that point, and the two instantiations
// below feed their cases to one parameterised test, which takes a face's direction from the order
// of its corners. The last two tests draw nothing: they check how an outline is cut by a line, and
// that the outlines in the car recipes turn one way and enclose an area.
struct ShapeCase {
    const char* name;
    std::function<void(Mesh&)> draw;
    Vector3 inside; // a point inside the solid
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase; without it a failing case is printed as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class CarShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CarShape, EveryTriangleFacesAwayFromItsInsideAndMatchesItsNormals) {
    Mesh mesh;
    GetParam().draw(mesh);
    // An empty mesh would pass the loop below without a single check.
    ASSERT_GT(mesh.triangleCount(), 0u);
    // With one normal per vertex, the triangle indices can be used on the normals too without
    // running past their end.
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    for (size_t t = 0; t < mesh.triangles.size(); t += 3) {
        Vector3 a = mesh.vertices[mesh.triangles[t]], b = mesh.vertices[mesh.triangles[t + 1]];
        Vector3 c = mesh.vertices[mesh.triangles[t + 2]];
        // The length of this product is twice the triangle's area, so a triangle without area
        // gives zero and fails the strict comparisons below as well.
        Vector3 n = Vector3::Cross(b - a, c - a);
        Vector3 middle = (a + b + c) / 3.f;
        // This holds when the point lies behind the plane of every drawn face, so the point of a
        // new case must be chosen for that, not merely near the shape.
        EXPECT_GT(Vector3::Dot(n, middle - GetParam().inside), 0) << "triangle " << t / 3;
        // A corner's normal may lean away from the face, as smooth shading needs, but by less than
        // 90 degrees.
        for (size_t k = 0; k < 3; ++k)
            EXPECT_GT(Vector3::Dot(n, mesh.normals[mesh.triangles[t + k]]), 0)
                << "triangle " << t / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, CarShape,
    ::testing::Values(
        ShapeCase{"Prism",
                  [](Mesh& m) {
                      Prism(m, {{-1, 0}, {1, 0}, {1.2f, 0.5f}, {0.2f, 1}, {-1, 1}},
                            {0.9f, 0.7f, 0, 1}, Color::White());
                  },
                  {0, 0.5f, 0}},
        ShapeCase{"PrismWoundTheOtherWay",
                  [](Mesh& m) {
                      // The outline of the case above in reverse order: the faces must point
                      // outwards whichever way the caller lists the corners.
                      Prism(m, {{-1, 1}, {0.2f, 1}, {1.2f, 0.5f}, {1, 0}, {-1, 0}},
                            {0.9f, 0.9f, 0, 1}, Color::White());
                  },
                  {0, 0.5f, 0}},
        ShapeCase{
            "TurnedBox",
            [](Mesh& m) {
                Box(m, {1, 2, 3}, {0.5f, 1, 2}, Color::White(), Quaternion::Euler(20, 40, 10));
            },
            {1, 2, 3}},
        ShapeCase{"Tube",
                  [](Mesh& m) {
                      Tube(m, {0, 0, 0}, {1, 2, 0.5f}, 0.2f, 8, Color::White());
                  },
                  {0.5f, 1, 0.25f}},
        ShapeCase{"SquareBar",
                  [](Mesh& m) {
                      // Unlike the slanted tube above, this one runs exactly along the z axis.
                      Tube(m, {0, 0, 0}, {0, 0, 2}, 0.1f, 4, Color::White());
                  },
                  {0, 0, 1}},
        ShapeCase{"TurnedTyre",
                  [](Mesh& m) {
                      Lathe(m,
                            {{-0.5f, 0.8f},
                             {-0.5f, 0.95f},
                             {-0.4f, 1},
                             {0.4f, 1},
                             {0.5f, 0.95f},
                             {0.5f, 0.8f}},
                            12, Color::White());
                  },
                  // Inside the tyre's section, on the near side of the ring.
                  {0, 0.9f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The track props and the shared toolkit's own faces, built the same way.
INSTANTIATE_TEST_SUITE_P(
    TrackProps, CarShape,
    ::testing::Values(
        ShapeCase{"QuadFacingItsWinding",
                  [](Mesh& m) {
                      // A flat face has no inside, so the point sits one unit behind it. The
                      // corners (0,0,0), (1,0,0), (1,1,0) give a normal of (0,0,1), which points
                      // away from z = -1.
                      engine::meshkit::Quad(m, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                            Color::White());
                  },
                  {0.5f, 0.5f, -1}},
        ShapeCase{"BoxWithoutItsBack",
                  [](Mesh& m) {
                      Box(m, {}, {1, 1, 1}, Color::White(), {}, kAllFaces & ~kNegZ);
                  },
                  {}},
        ShapeCase{"Rock",
                  [](Mesh& m) {
                      scenes::meshkit::Rock(m, {3, 1, 2}, 0.8f, 7, Color::White());
                  },
                  {3, 1, 2}},
        ShapeCase{"Cylinder",
                  [](Mesh& m) {
                      scenes::meshkit::Cylinder(m, {0, 0, 0}, 0.4f, 0.3f, 8, Color::White());
                  },
                  {0, 0.15f, 0}},
        ShapeCase{"Cone",
                  [](Mesh& m) {
                      // The point is raised off the base: at height 0 it would lie in the base's
                      // plane, and a triangle there would give a product of 0 and fail.
                      scenes::meshkit::Cone(m, {0, 0, 0}, 0.4f, 1, 8, Color::White());
                  },
                  {0, 0.2f, 0}},
        ShapeCase{"TurnedDisc",
                  [](Mesh& m) {
                      scenes::meshkit::Disc(m, {1, 1, 1}, 0.5f, 0.1f, 12, Color::White(),
                                            Quaternion::Euler(0, 60, 0));
                  },
                  {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CarShape, ClippingKeepsTheSideOfTheLine) {
    Outline square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // The sides of the square cross the line at (2, 0.5) and (0, 0.5). These replace the two upper
    // corners, so the result still has four points.
    Outline below = Clip(square, {0, 1}, 0.5f); // y <= 0.5
    ASSERT_EQ(below.size(), 4u);
    for (Vector2 p : below)
        EXPECT_LE(p.y, 0.5f + 1e-6f);
    // No corner has y <= -1, so the result must be empty, not an outline squashed onto the line.
    EXPECT_TRUE(Clip(square, {0, 1}, -1).empty());
    EXPECT_EQ(Clip(square, {0, 1}, 5).size(), 4u);
}

TEST(CarRecipes, EveryBlockOutlineIsConvexAndHasArea) {
    for (const scenes::CarRecipe& recipe : scenes::CarRecipes())
        for (size_t b = 0; b < recipe.blocks.size(); ++b) {
            const Outline& side = recipe.blocks[b].side;
            SCOPED_TRACE(recipe.name + " block " + std::to_string(b));
            ASSERT_GE(side.size(), 3u);
            float area = 0;
            int turnsLeft = 0, turnsRight = 0;
            for (size_t i = 0; i < side.size(); ++i) {
                Vector2 p = side[i], q = side[(i + 1) % side.size()],
                        r = side[(i + 2) % side.size()];
                // The sum ends as twice the signed area, for example 2 for a 2 by 0.5 rectangle.
                // Its sign depends on the winding, hence the absolute value below.
                area += p.x * q.y - q.x * p.y;
                // Cross product of two successive edges: positive for a left turn, negative for a
                // right one. Corners in a straight line give about 0 and count as neither.
                float turn = (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
                turnsLeft += turn > 1e-6f;
                turnsRight += turn < -1e-6f;
            }
            EXPECT_GT(std::fabs(area), 1e-3f);
            // Either winding is accepted, but a mix of left and right turns means a dent.
            EXPECT_TRUE(turnsLeft == 0 || turnsRight == 0) << "not convex";
        }
}

} // namespace
