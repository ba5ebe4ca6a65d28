// What the driving screen adds for the desktop player: the route map of the running level
// (its gates told apart as passed, next and later, the finish next once all are passed, the
// car on the route, nothing of it taking the pointer), the gear and speed, and the frame-time
// readout that F3 shows and hides.
#include "LevelRunFixture.h"

#include "flow/FrameTimeReadout.h"
#include "flow/RouteMap.h"
#include "flow/Speedometer.h"
#include "platform/ui/Graphic.h"
#include "platform/vehicle/CarController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using levelrun_test::LevelRun;
using Mark = kestrion::RouteMap::Mark;

// Alpha is not compared, so two colours that differ only in transparency count as the same.
bool Same(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f &&
           std::fabs(a.b - b.b) < 1e-4f;
}

TEST(DrivingReadouts, TheRouteMapTellsPassedNextAndLaterGatesApart) {
    LevelRun run(0);
    auto& map = run.Get<kestrion::RouteMap>();
    run.Frames(1);
    // Marks 0 to 2 are indexed below, so a level with fewer gates has to stop the test here rather
    // than read past the end.
    ASSERT_GE(map.CheckpointMarks.size(), 3u);
    ASSERT_EQ(map.Checkpoints.size(), map.CheckpointMarks.size());
    auto colourOf = [&](int i) { return map.CheckpointMarks[i]->color; };
    EXPECT_TRUE(Same(colourOf(0), map.NextColour));
    EXPECT_TRUE(Same(colourOf(1), map.LaterColour));

    // A later gate passed first: it shows passed and the earlier one stays next.
    ASSERT_EQ(run.Enter(run.Checkpoint(1)), "");
    // The marks are read after a frame has run, not straight after the trigger, so the map has had
    // its update.
    run.Frames(1);
    EXPECT_EQ(map.MarkOf(0), Mark::Next);
    EXPECT_TRUE(Same(colourOf(0), map.NextColour));
    EXPECT_TRUE(Same(colourOf(1), map.PassedColour));
    EXPECT_TRUE(Same(colourOf(2), map.LaterColour));
    ASSERT_EQ(run.Enter(run.Checkpoint(0)), "");
    run.Frames(1);
    EXPECT_TRUE(Same(colourOf(0), map.PassedColour));
    // Gate 1 was passed out of order, so passing gate 0 moves the next mark from 0 straight to 2.
    EXPECT_TRUE(Same(colourOf(2), map.NextColour));
    EXPECT_TRUE(Same(map.FinishMark->color, map.FinishColour));

    // This enters gates 0 and 1 a second time; the helper ignores what each entry returns, so
    // repeats do not stop it.
    run.PassAllCheckpoints();
    run.Frames(1);
    EXPECT_TRUE(Same(map.FinishMark->color, map.NextColour));
}

TEST(DrivingReadouts, TheCarStartsOnTheDrawnRouteAndTheMapTakesNoPointer) {
    // Ids above 17 load scene 3 and the others scene 2, so these three cover both map scenes.
    for (int id : {0, 14, 20}) {
        SCOPED_TRACE("level " + std::to_string(id));
        LevelRun run(id);
        run.Frames(1);
        auto& map = run.Get<kestrion::RouteMap>();
        // ToMap turns the car's world position into picture coordinates; the casts below cut off
        // the fraction to pick one pixel.
        engine::Vector2 at = map.ToMap(run.level->CurrentCar->transform().position());
        engine::Color under =
            map.picture()->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_TRUE(std::fabs(under.r - map.RouteColour.r) < 0.05f &&
                    std::fabs(under.g - map.RouteColour.g) < 0.05f)
            << "the start is not on the drawn route";
        EXPECT_TRUE(map.CarArrow->gameObject().activeInHierarchy());
        // The lambda calls itself for the children, which needs a named std::function captured by
        // reference; plain auto could not refer to itself here.
        std::function<void(engine::Transform&)> check = [&](engine::Transform& t) {
            for (const auto& c : t.gameObject().components()) {
                // Components come as base pointers; the cast finds every kind of Graphic and gives
                // null for the rest, which are skipped.
                if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) {
                    EXPECT_FALSE(g->raycastTarget) << t.gameObject().name << " takes the pointer";
                }
            }
            for (engine::Transform* child : t.children())
                check(*child);
        };
        check(run.Object("/MapCanvas/Hud/RouteMap").transform());
    }
}

// Only forward gears carry the "A" of the automatic; reverse and neutral read the same in both
// modes.
TEST(DrivingReadouts, GearLabels) {
    struct Case {
        int gear;
        bool automatic;
        const char* label;
    } cases[] = {
        {1, true, "A1"}, {4, true, "A4"},  {4, false, "4"}, {1, false, "1"},
        {-1, true, "R"}, {-1, false, "R"}, {0, false, "N"}, {0, true, "N"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kestrion::GearLabel(c.gear, c.automatic), c.label)
            << c.gear << (c.automatic ? " automatic" : " manual");
}

TEST(DrivingReadouts, TheSpeedometerFollowsTheCar) {
    LevelRun run(12);
    run.RunUntilClock();
    auto& car = *run.level->CurrentCar->GetComponent<vehicle::CarController>();
    car.externalControl = true;
    car.control.throttle = 1;
    run.RunGameSeconds(4);
    auto& speedometer = run.Get<kestrion::Speedometer>();
    // A car that never moved would let the text check pass on a plain 0, so it must really be
    // driving first.
    ASSERT_GT(car.speedKmh(), 20);
    // The text shows the nearest whole number: 52.6 km/h reads 53, where cutting off the fraction
    // would give 52.
    EXPECT_EQ(speedometer.SpeedText->text, std::to_string(std::lround(car.speedKmh())));
    EXPECT_EQ(speedometer.GearText->text, kestrion::GearLabel(car.gear(), true));
}

TEST(DrivingReadouts, F3ShowsAndHidesTheMeanAndWorstFrameOfTheLastSecond) {
    LevelRun run(0);
    auto& readout = run.Get<kestrion::FrameTimeReadout>();
    engine::Input& in = run->input();
    // The key is down for a single 10 ms frame and then cleared, so later frames cannot take it
    // for another press.
    auto tapF3 = [&] {
        in.keysDown.insert(engine::Key::F3);
        run.Frames(1, 0.01);
        in.keysDown.clear();
    };
    EXPECT_FALSE(readout.Panel->activeInHierarchy());
    // A second of frames of 10 ms and 30 ms, then one more of each.
    for (int i = 0; i < 25; ++i)
        run.Frames(1, 0.01), run.Frames(1, 0.03);
    // The 25 pairs make 25 * (10 + 30) = 1000 ms over 50 frames, a mean of 20 ms. The tap adds a
    // 10 ms frame and the next line a 30 ms one, so the mix stays even.
    tapF3();
    run.Frames(1, 0.03);
    ASSERT_TRUE(readout.Panel->activeInHierarchy());
    EXPECT_NEAR(readout.meanMs(), 20, 0.5f);
    EXPECT_FLOAT_EQ(readout.worstMs(), 30);
    // These frames add only 0.2 s, so the 30 ms frames are still inside the last second and the
    // worst stays 30.0.
    run.Frames(20, 0.01); // past a refresh
    EXPECT_NE(readout.Readout->text.find("/ 30.0"), std::string::npos) << readout.Readout->text;
    tapF3();
    EXPECT_FALSE(readout.Panel->activeInHierarchy());
}

} // namespace
