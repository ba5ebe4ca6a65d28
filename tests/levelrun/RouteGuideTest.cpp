// The beacon over the next gate: it stands over the first gate not yet passed, moves on gate
// by gate as the car passes them in any order, and ends over the finish.
#include "flow/RouteGuide.h"
#include "LevelRunFixture.h"

#include <gtest/gtest.h>

namespace {

using levelrun_test::LevelRun;

TEST(RouteGuide, StandsOverTheNextGateThenTheFinish) {
    LevelRun run(0);
    auto& guide = run.Get<kestrion::RouteGuide>();
    run.Frames(1);
    auto over = [&](engine::GameObject& target) {
        engine::Vector3 m = guide.Marker->transform().position(), t = target.transform().position();
        return std::hypot(m.x - t.x, m.z - t.z) < 0.01f && m.y > t.y + 5;
    };
    ASSERT_TRUE(guide.Marker->activeSelf());
    EXPECT_TRUE(over(run.Checkpoint(0)));
    // A later gate passed first leaves the earlier one next.
    ASSERT_EQ(run.Enter(run.Checkpoint(1)), "");
    run.Frames(1);
    EXPECT_TRUE(over(run.Checkpoint(0)));
    ASSERT_EQ(run.Enter(run.Checkpoint(0)), "");
    run.Frames(1);
    EXPECT_TRUE(over(run.Checkpoint(2)));
    run.PassAllCheckpoints();
    run.Frames(1);
    EXPECT_TRUE(over(run.Finish()));
}

} // namespace
