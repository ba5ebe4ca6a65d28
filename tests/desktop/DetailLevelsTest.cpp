// Detail levels of big meshes' parts: the two-pixel rule, fog, the triangle budget.
#include "platform/desktop/DetailLevels.h"

#include <gtest/gtest.h>

namespace {

using desktop::ChooseDetailLevels;
using desktop::DetailPart;
using desktop::DetailView;
using desktop::MeshChunk;

// A 64 m square of ground: 512 triangles, then 180 straying 0.5 m, then 100 straying 3 m.
MeshChunk Ground() {
    MeshChunk c;
    c.levelCount = 3;
    c.levels = {{{0, 512 * 3}, {0, 180 * 3}, {0, 100 * 3}}};
    c.error = {0.f, 0.5f, 3.f};
    return c;
}

DetailPart At(const MeshChunk& chunk, float distance) {
    DetailPart p;
    p.chunk = &chunk;
    p.box.extents = {32, 4, 32};
    p.distance = distance;
    return p;
}

size_t Triangles(const std::vector<DetailPart>& parts) {
    size_t n = 0;
    for (const DetailPart& p : parts)
        n += p.chunk->levels[p.level].count / 3;
    return n;
}

constexpr size_t kNoBudget = 1u << 30;

TEST(DetailLevels, ErrorUnderTwoPixelsAndLessThroughFog) {
    const MeshChunk ground = Ground();
    struct Case {
        float distance, fogStart, fogEnd;
        int level;
    } cases[] = {
        {20, 1e9f, 1e9f, 0},  // the camera stands in it
        {100, 1e9f, 1e9f, 0}, // 0.5 m at 55 m: 5 px
        {250, 1e9f, 1e9f, 1}, // 0.5 m at 205 m: 1.5 px, 3 m: 8.8 px
        {250, 120, 370, 1},   // a third of it fogged, 3 m still shows as 5.8 px
        {340, 1e9f, 1e9f, 1}, // 3 m at 295 m: 6.1 px
        {340, 120, 370, 2},   // ... through 70 % fog: 1.8 px
        {1000, 1e9f, 1e9f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        std::vector<DetailPart> parts{At(ground, c.distance)};
        ChooseDetailLevels(parts, {600.f, {c.fogStart, c.fogEnd}}, kNoBudget);
        EXPECT_EQ(parts[0].level, c.level);
    }
}

TEST(DetailLevels, OverBudgetTheFarthestGoCoarserFirstAndTheOneUnderfootNever) {
    const MeshChunk ground = Ground();
    std::vector<DetailPart> parts;
    for (float d : {20.f, 80.f, 120.f, 160.f, 200.f, 240.f})
        parts.push_back(At(ground, d));
    const DetailView view{600.f, {}};

    ChooseDetailLevels(parts, view, kNoBudget);
    const size_t free = Triangles(parts);
    ChooseDetailLevels(parts, view, free - 400);
    EXPECT_LE(Triangles(parts), free - 400);
    EXPECT_EQ(parts[0].level, 0);
    for (size_t i = 1; i < parts.size(); ++i)
        EXPECT_LE(parts[i - 1].level, parts[i].level) << "a nearer part went coarser first";

    // However small the budget, the part the camera stands in keeps its detail.
    ChooseDetailLevels(parts, view, 0);
    EXPECT_EQ(parts[0].level, 0);
    for (size_t i = 1; i < parts.size(); ++i)
        EXPECT_EQ(parts[i].level, 2);
}

} // namespace
