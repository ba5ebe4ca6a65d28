// A level started the way a player starts it and handed to the driving bot: the menu scene,
// the level's button on the level map (the level opened first when it is still locked), the
// start button, and the bot on the layout's route as soon as the map scene runs. What the
// headless demo shows and what the frame benchmark times.
#pragma once

#include "flow/GamePlayMAnager.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DrivingBot.h"
#include "scenes/tracks/TrackRoute.h"

#include <functional>
#include <string>

namespace app {

struct DrivenLevel {
    kestrion::GamePlayMAnager* level = nullptr;
    scenes::TrackRoute* route = nullptr;
    vehicle::CarController* car = nullptr;
    vehicle::DrivingBot* bot = nullptr;
};

// `frame` runs one frame of the game, headless or in a window. Null members and `error` set
// when some step of the way fails.
DrivenLevel StartDrivenLevel(engine::Engine& engine, int levelId,
                             const std::function<void()>& frame, std::string& error);

// Frames until the active scene is `buildIndex` and has started; false after `maxFrames`.
bool RunUntilScene(engine::Engine& engine, int buildIndex, const std::function<void()>& frame,
                   int maxFrames = 1200);

} // namespace app
