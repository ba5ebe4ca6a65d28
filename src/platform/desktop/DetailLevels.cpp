// Detail levels by screen error, then by budget.
#include "platform/desktop/DetailLevels.h"

#include <cmath>
#include <limits>
#include <queue>
#include <utility>

namespace desktop {

float ScreenError(const DetailPart& part, int level, const DetailView& view) {
    // The gap runs to a sphere around the box, not to its centre: distance 50 and extents of
    // length 10 leave 40. An error worth 80 pixels at distance one then shows as 2.
    float gap = std::max(0.f, part.distance - part.box.extents.Length());
    float error =
        part.chunk->error[level] * part.scale * view.pixelsPerUnitAtOne * (1.f - view.fog.At(gap));
    if (gap > 0) return error / gap;
    return error > 0 ? std::numeric_limits<float>::infinity() : 0.f;
}

void ChooseDetailLevels(std::vector<DetailPart>& parts, const DetailView& view,
                        size_t triangleBudget) {
    constexpr float kMaxErrorPixels = 2.f;
    auto triangles = [](const DetailPart& p, int level) {
        return static_cast<size_t>(p.chunk->levels[level].count / 3);
    };
    size_t total = 0;
    for (DetailPart& p : parts) {
        p.level = 0;
        // Levels are tried to the end, so the coarsest one that passes wins even if a finer one
        // failed. Level 0 is the fallback when none passes.
        for (int l = 1; l < p.chunk->levelCount; ++l)
            if (ScreenError(p, l, view) <= kMaxErrorPixels) p.level = l;
        total += triangles(p, p.level);
    }
    if (total <= triangleBudget) return;

    using Step = std::pair<float, size_t>; // the next coarser level's error, which part
    // std::greater puts the smallest error on top; equal errors go by the lower part index.
    std::priority_queue<Step, std::vector<Step>, std::greater<>> steps;
    auto offer = [&](size_t i) {
        const DetailPart& p = parts[i];
        // A part has at most one entry queued, offered again only after it was coarsened, so a
        // popped error always belongs to its current next level.
        if (p.level + 1 < p.chunk->levelCount) steps.push({ScreenError(p, p.level + 1, view), i});
    };
    for (size_t i = 0; i < parts.size(); ++i)
        offer(i);
    while (total > triangleBudget && !steps.empty()) {
        auto [error, i] = steps.top();
        steps.pop();
        // Infinite errors sort last, so the first one popped ends the search, even with the total
        // still over budget.
        if (!std::isfinite(error)) break; // only parts around the camera are left
        DetailPart& p = parts[i];
        total -= triangles(p, p.level) - triangles(p, p.level + 1);
        ++p.level;
        offer(i);
    }
}

} // namespace desktop
