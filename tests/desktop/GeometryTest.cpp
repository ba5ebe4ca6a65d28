// Renderer maths without a window: the letterbox, matrices and culling, chunking and detail
// levels of large meshes, the sun's depth map.
#include "platform/desktop/Frustum.h"
#include "platform/desktop/MeshChunker.h"
#include "platform/desktop/ShadowDepthMap.h"
#include "platform/desktop/Viewport.h"

#include "SampleScenes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using desktop::Matrix4;
using desktop::Viewport;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(DesktopViewport, FitsTheReferenceScreenKeepingItsShape) {
    struct Case {
        int w, h;
        Viewport expected;
    } cases[] = {
        {1280, 720, {0, 0, 1280, 720, 1.f}},    {1920, 1080, {0, 0, 1920, 1080, 1.5f}},
        {1280, 1024, {0, 152, 1280, 720, 1.f}}, // bars above and below
        {2000, 720, {360, 0, 1280, 720, 1.f}},  // bars left and right
        {640, 480, {0, 60, 640, 360, 0.5f}},
    };
    for (const Case& c : cases) {
        Viewport v = Viewport::Fit(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(v.x, c.expected.x);
        EXPECT_EQ(v.y, c.expected.y);
        EXPECT_EQ(v.width, c.expected.width);
        EXPECT_EQ(v.height, c.expected.height);
        EXPECT_FLOAT_EQ(v.scale, c.expected.scale);
    }
}

TEST(DesktopViewport, MapsWindowPointsToReferencePixelsFromTheBottomLeft) {
    Viewport v = Viewport::Fit(1280, 1024); // 152 px bars top and bottom
    engine::Vector2 topLeftOfGame = v.ToReference(0, 152, 1024);
    EXPECT_FLOAT_EQ(topLeftOfGame.x, 0);
    EXPECT_FLOAT_EQ(topLeftOfGame.y, 720);
    engine::Vector2 bottomRight = v.ToReference(1280, 1024 - 152, 1024);
    EXPECT_FLOAT_EQ(bottomRight.x, 1280);
    EXPECT_FLOAT_EQ(bottomRight.y, 0);
    engine::Vector2 inBar = Viewport::Fit(1280, 1024).ToReference(10, 10, 1024);
    EXPECT_GT(inBar.y, 720); // outside the game: nothing there to hit
}

TEST(DesktopMatrices, CameraLooksAlongItsForwardAxis) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0); // looking along +X
    Matrix4 view = Matrix4::View({10, 2, 0}, yaw);
    Matrix4 vp = Matrix4::Perspective(60, 16.f / 9, 0.1f, 100) * view;
    ExpectNear(vp.TransformPoint({20, 2, 0}), {0, 0, vp.TransformPoint({20, 2, 0}).z});
    // +Z is to the camera's left when it looks along +X in a left-handed world.
    EXPECT_LT(vp.TransformPoint({20, 2, 3}).x, 0);
    EXPECT_GT(vp.TransformPoint({20, 5, 0}).y, 0);

    Matrix4 m = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    ExpectNear((m.Inverse() * m).TransformPoint({5, -6, 7}), {5, -6, 7});
}

TEST(DesktopMatrices, FrustumKeepsWhatIsInViewOnly) {
    Matrix4 vp = Matrix4::Perspective(60, 16.f / 9, 0.1f, 100) * Matrix4::View({}, {});
    desktop::Frustum f(vp);
    auto box = [](Vector3 c, float half) { return desktop::WorldBox{c, {half, half, half}}; };
    EXPECT_TRUE(f.Intersects(box({0, 0, 10}, 1)));
    EXPECT_FALSE(f.Intersects(box({0, 0, -10}, 1)));  // behind
    EXPECT_FALSE(f.Intersects(box({0, 0, 150}, 1)));  // past the far plane
    EXPECT_FALSE(f.Intersects(box({40, 0, 10}, 1)));  // off to the side
    EXPECT_TRUE(f.Intersects(box({0, 0, -0.5f}, 2))); // straddling the camera

    // A rotated, scaled model moves the mesh bounds with it.
    engine::Bounds unit{{-1, -1, -1}, {1, 1, 1}};
    auto moved = desktop::WorldBox::FromLocal(
        unit, Matrix4::TRS({0, 0, -10}, Quaternion::Euler(0, 45, 0), {2, 2, 2}));
    ExpectNear(moved.center, {0, 0, -10});
    EXPECT_NEAR(moved.extents.x, 2 * std::sqrt(2.f), 1e-3f);
    EXPECT_FALSE(f.Intersects(moved));
}

// Every triangle of the mesh in exactly one chunk; coarser levels keep each chunk's seam.
TEST(DesktopMeshChunks, PartitionATerrainAndKeepSeamsAtEveryLevel) {
    auto terrain = sample_scenes::Terrain(64, 1); // 8192 triangles over 64 m
    desktop::ChunkedIndices chunked = desktop::ChunkTriangles(*terrain, 1024, 8);
    ASSERT_GT(chunked.chunks.size(), 4u);

    std::multiset<std::tuple<uint32_t, uint32_t, uint32_t>> original, seen;
    for (size_t t = 0; t < terrain->triangles.size(); t += 3)
        original.insert(
            {terrain->triangles[t], terrain->triangles[t + 1], terrain->triangles[t + 2]});
    std::map<uint32_t, std::set<size_t>> chunksOfVertex;
    for (size_t c = 0; c < chunked.chunks.size(); ++c) {
        const auto& chunk = chunked.chunks[c];
        const desktop::IndexRange full = chunk.levels[0];
        for (uint32_t i = full.first; i < full.first + full.count; i += 3) {
            const uint32_t* t = &chunked.indices[i];
            seen.insert({t[0], t[1], t[2]});
            for (int k = 0; k < 3; ++k) {
                chunksOfVertex[t[k]].insert(c);
                Vector3 p = terrain->vertices[t[k]];
                EXPECT_TRUE(p.x >= chunk.bounds.min.x && p.x <= chunk.bounds.max.x &&
                            p.z >= chunk.bounds.min.z && p.z <= chunk.bounds.max.z);
            }
        }
    }
    EXPECT_EQ(seen, original);

    for (size_t c = 0; c < chunked.chunks.size(); ++c) {
        const auto& chunk = chunked.chunks[c];
        ASSERT_EQ(chunk.levelCount, desktop::MeshChunk::kLevels);
        std::set<uint32_t> seam, coarseVertices;
        for (uint32_t i = chunk.levels[0].first; i < chunk.levels[0].first + chunk.levels[0].count;
             ++i)
            if (chunksOfVertex[chunked.indices[i]].size() > 1) seam.insert(chunked.indices[i]);
        for (int level = 1; level < chunk.levelCount; ++level) {
            desktop::IndexRange r = chunk.levels[level];
            EXPECT_LT(r.count, chunk.levels[level - 1].count) << "level " << level;
            EXPECT_GE(chunk.error[level], chunk.error[level - 1]);
            coarseVertices.clear();
            for (uint32_t i = r.first; i < r.first + r.count; ++i)
                coarseVertices.insert(chunked.indices[i]);
            for (uint32_t v : seam)
                EXPECT_TRUE(coarseVertices.count(v))
                    << "seam vertex " << v << " lost at level " << level;
        }
    }
}

// Merging on a smooth surface costs little; merging a small prop away costs its whole size.
TEST(DesktopMeshChunks, MeasureHowFarACoarserLevelStrays) {
    auto terrain = sample_scenes::Terrain(16, 1);
    engine::Mesh& flat = *terrain;
    for (auto& v : flat.vertices)
        v.y = 0.3f * v.x; // a plane, tilted
    flat.RecalculateNormals();
    std::vector<bool> keep(flat.vertices.size(), false);
    desktop::Clustered plane = desktop::ClusterVertices(flat, flat.triangles, 4, keep);
    EXPECT_LT(plane.triangles.size(), flat.triangles.size());
    EXPECT_LT(plane.error, 1e-3f);

    auto post = sample_scenes::BoxMesh({0.5f, 3, 0.5f});
    for (auto& v : post->vertices)
        v = v + engine::Vector3{2, 2, 2}; // inside one 8 m cell
    std::vector<bool> none(post->vertices.size(), false);
    desktop::Clustered gone = desktop::ClusterVertices(*post, post->triangles, 8, none);
    EXPECT_TRUE(gone.triangles.empty());
    EXPECT_GT(gone.error, 0.2f);
}

TEST(DesktopMeshChunks, SmallMeshesStayWholeAndBadIndicesAreDropped) {
    // Few triangles, or many in a small space (a detailed car): one piece.
    for (auto mesh : {sample_scenes::BoxMesh({1, 1, 1}), sample_scenes::Terrain(64, 0.05f)}) {
        desktop::ChunkedIndices chunked = desktop::ChunkTriangles(*mesh, 1024, 8);
        ASSERT_EQ(chunked.chunks.size(), 1u);
        EXPECT_EQ(chunked.chunks[0].levelCount, 1);
        EXPECT_EQ(chunked.chunks[0].levels[0].count, mesh->triangles.size());
    }

    auto big = sample_scenes::Terrain(64, 1);
    big->triangles.insert(big->triangles.end(), {0, 1, 999999});
    desktop::ChunkedIndices withBad = desktop::ChunkTriangles(*big, 1024, 8);
    for (uint32_t i : withBad.indices)
        EXPECT_LT(i, big->vertices.size());
}

TEST(DesktopShadowMap, KeepsTheDepthNearestTheSunOverWhatTrianglesCover) {
    desktop::ShadowDepthMap map(64);
    using D = desktop::ShadowDepthMap;
    auto at = [&](int x, int y) { return map.depth()[static_cast<size_t>(y) * 64 + x]; };
    // A flat square at depth 0.5 made of two triangles of opposite winding.
    map.DrawTriangle({10, 10, 0.5f}, {30, 10, 0.5f}, {30, 30, 0.5f});
    map.DrawTriangle({10, 10, 0.5f}, {10, 30, 0.5f}, {30, 30, 0.5f});
    EXPECT_NEAR(at(20, 20) / 65535.f, 0.5f, 0.001f);
    EXPECT_NEAR(at(12, 27) / 65535.f, 0.5f, 0.001f);
    EXPECT_EQ(at(5, 5), D::kFar);
    EXPECT_EQ(at(40, 20), D::kFar);
    // Nearer wins wherever they overlap; farther leaves it alone.
    map.DrawTriangle({15, 15, 0.9f}, {25, 15, 0.9f}, {20, 25, 0.9f});
    EXPECT_NEAR(at(20, 18) / 65535.f, 0.5f, 0.001f);
    map.DrawTriangle({15, 15, 0.2f}, {25, 15, 0.2f}, {20, 25, 0.2f});
    EXPECT_NEAR(at(20, 18) / 65535.f, 0.2f, 0.001f);
    // A tilted surface is pushed back by its slope so it does not shadow itself.
    map.DrawTriangle({40, 40, 0.1f}, {60, 40, 0.3f}, {60, 60, 0.3f});
    float exact = 0.1f + 0.2f * (50.5f - 40) / 20;
    EXPECT_GT(at(50, 45) / 65535.f, exact);
    EXPECT_LT(at(50, 45) / 65535.f, exact + 0.05f);

    desktop::TexelRegion drawn = map.drawn();
    EXPECT_LE(drawn.x0, 10);
    EXPECT_GE(drawn.x1, 60);
    map.Clear();
    EXPECT_TRUE(map.drawn().empty());
    for (uint16_t d : map.depth())
        ASSERT_EQ(d, D::kFar);
    // Triangles off the map are ignored, part-covering ones are clipped.
    map.DrawTriangle({-50, -50, 0.5f}, {-10, -50, 0.5f}, {-10, -10, 0.5f});
    EXPECT_TRUE(map.drawn().empty());
    map.DrawTriangle({-20, 0, 0.5f}, {100, 0, 0.5f}, {100, 10, 0.5f});
    EXPECT_EQ(map.drawn().x0, 0);
    EXPECT_EQ(map.drawn().x1, 64);
}

} // namespace
