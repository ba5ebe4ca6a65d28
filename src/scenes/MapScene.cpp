// Map scene build, one step a frame: the controller and the look of the map, the roads'
// plans and the ground, the scenery, the layouts in three batches, the driving interface,
// the result panels, the pause menu with the in-level settings and the photo panel, and the
// loading overlay.
#include "scenes/MapScene.h"

#include "flow/GamePlayMAnager.h"
#include "flow/LevelGroups.h"
#include "foundation/ProfileKeys.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/SceneArt.h"
#include "scenes/menu/MenuData.h"
#include "scenes/tracks/MapGround.h"
#include "scenes/tracks/RouteGuideBuilder.h"
#include "scenes/tracks/TerrainBuilder.h"
#include "scenes/tracks/TrackBuilder.h"
#include "scenes/tracks/TrackFeatures.h"
#include "scenes/ui/DesktopControlsBuilder.h"
#include "scenes/ui/LevelHudBuilder.h"
#include "scenes/ui/LevelVideoBuilder.h"
#include "scenes/ui/LoadingOverlayBuilder.h"
#include "scenes/ui/PauseMenuBuilder.h"
#include "scenes/ui/RouteMapBuilder.h"
#include "scenes/ui/SettingsControlsBuilder.h"
#include "scenes/ui/UiKit.h"

#include <optional>

namespace scenes {

using engine::GameObject;
using engine::Sound;

namespace {

struct MapBuild {
    int map = 0;
    std::unique_ptr<SceneArt> art;
    MapDesign design;
    HudData hud;
    std::vector<TrackLine> tracks;
    std::optional<MapGround> ground;
    std::optional<TrackArt> trackArt;
    GameObject* canvas = nullptr;
    GameObject* levels = nullptr;
    GameObject* starts = nullptr;
    GameObject* finishes = nullptr;
    kestrion::GamePlayMAnager* manager = nullptr;
    kestrion::LoadingLevel* loader = nullptr;
    engine::AudioSource *music = nullptr, *ambience1 = nullptr, *ambience2 = nullptr;
    DrivingPads pads;
    MenuData menuData;
    GameObject* settingsTab = nullptr;

    LevelUi Ui() const { return {{*canvas, *art, hud, design}, *manager, *loader}; }
};

// The frame of the scene: controller, loader, canvas, look, sounds, and the overview camera
// the level removes (tagged "Manager") that shows the map while nothing runs.
void BuildFrame(engine::Scene& scene, MapBuild& b) {
    engine::Engine& engine = scene.engine();
    b.art = std::make_unique<SceneArt>(engine);
    b.design = LoadMapDesign(engine, b.map);
    b.hud = LoadHudData(engine);
    b.manager = &scene.CreateObject("GamePlayMAnager").AddComponent<kestrion::GamePlayMAnager>();
    b.loader = &AddLoader(scene);
    b.canvas = &ui::Canvas(scene, "MapCanvas");
    BuildMapLook(scene, b.design);

    GameObject& overview = scene.CreateObject("Manager");
    overview.tag = "Manager";
    overview.transform().SetPosition({0, 260, -520});
    overview.transform().SetEulerAngles({28, 0, 0});
    overview.AddComponent<engine::Camera>().depth = 0;

    auto& clips = engine.Service<engine::AudioClips>();
    GameObject& sounds = scene.CreateObject("LevelSounds");
    kestrion::GamePlayMAnager& m = *b.manager;
    m.Start_03_Sound = AddSoundSource(sounds, "Countdown", clips.Get(Sound::CountdownBeep));
    m.Start_Go_Sound = AddSoundSource(sounds, "Go", clips.Get(Sound::GoSignal));
    m.LevelWinSound = AddSoundSource(sounds, "Win", clips.Get(Sound::WinSting));
    m.LevelFaildSound = AddSoundSource(sounds, "Fail", clips.Get(Sound::LoseSting));
    m.CurrentHorn = AddSoundSource(sounds, "Horn", clips.Horn(0));
    m.Horns = clips.Horns();
    b.music = &AddSoundSource(sounds, "Music", clips.Get(Sound::DrivingMusic), true, 0.2f);
    // Far-off machinery across the map, low and slow.
    b.ambience1 =
        &AddSoundSource(sounds, "Ambience1", clips.Get(Sound::EngineLoop), true, 0.1f, 0.3f);
    b.ambience2 =
        &AddSoundSource(sounds, "Ambience2", clips.Get(Sound::EngineLoop), true, 0.1f, 0.45f);
}

// The layout of this map that the chosen level drives, if it is on this map.
std::optional<size_t> ChosenLayout(engine::Engine& engine, int map) {
    auto group = kestrion::GroupOf(engine.prefs().GetInt(kestrion::keys::LevelID));
    if (!group || group->mapScene != 2 + map) return std::nullopt;
    return static_cast<size_t>(engine.prefs().GetInt(kestrion::keys::LevelID) - 18 * map);
}

// Only the chosen level's road is cut into the ground: every other layout stays hidden, so the
// ground off the route is wild wherever the car can go.
void PlanGround(engine::Scene& scene, MapBuild& b) {
    const float half = b.design.terrain.size() * 0.5f;
    b.tracks.clear();
    for (const LayoutDesign& layout : b.design.layouts) {
        const RoadDesign& road = b.design.Road(layout.kind);
        TrackLine& line =
            b.tracks.emplace_back(PlanTrack(layout, road, half, b.design.terrain.margin));
        PlaceFeatures(line, layout, road, b.design.CheckpointCount(layout.kind));
    }
    std::optional<size_t> chosen = ChosenLayout(scene.engine(), b.map);
    if (chosen && *chosen < b.tracks.size())
        b.ground.emplace(b.design, std::vector<TrackLine>{b.tracks[*chosen]});
    else
        b.ground.emplace(b.design, b.tracks);
}

void BuildLayouts(engine::Scene& scene, MapBuild& b, int first, int last) {
    if (!b.levels) {
        b.levels = &scene.CreateObject("Levels");
        b.starts = &scene.CreateObject("StartPoints");
        b.finishes = &scene.CreateObject("FinishPoints");
        b.trackArt.emplace(MakeTrackArt(scene.engine(), b.design));
    }
    kestrion::GamePlayMAnager& m = *b.manager;
    for (int i = first; i <= last && i < static_cast<int>(b.design.layouts.size()); ++i) {
        LayoutBuild build{
            {b.design, *b.ground, b.tracks[i], *b.trackArt}, b.design.layouts[i], m, i};
        LayoutObjects made = BuildLayout(*b.levels, *b.starts, *b.finishes, build);
        m.Levels.emplace_back(made.level);
        m.LevelStartPoint.emplace_back(made.start);
        m.LevelFinishPoint.emplace_back(made.finish);
    }
}

// The car carried over from the menu stands on the chosen level's start from the scene's first
// physics step: left at its menu pose it would sit inside this map's ground until the level
// controller places it.
void PlaceCarOnStart(engine::Scene& scene, const MapBuild& b) {
    std::optional<size_t> chosen = ChosenLayout(scene.engine(), b.map);
    engine::GameObject* car = scene.engine().FindWithTag("PlayerCar");
    if (!car || !chosen || *chosen >= b.manager->LevelStartPoint.size()) return;
    if (engine::Transform* start = b.manager->LevelStartPoint[*chosen].get())
        car->transform().SetPositionAndRotation(start->position(), start->rotation());
}

// The chosen level's route, gates and finish on the driving screen's map.
void BuildLevelRouteMap(const MapBuild& b) {
    std::optional<size_t> chosen = ChosenLayout(b.canvas->engine(), b.map);
    engine::Transform* hud = b.canvas->transform().Find("Hud");
    if (!hud || !chosen || *chosen >= b.tracks.size() || *chosen >= b.manager->Levels.size())
        return;
    RouteMapContent content;
    content.lines.push_back(b.tracks[*chosen].points);
    engine::GameObject& layout = *b.manager->Levels[*chosen];
    for (int i = 0;; ++i) {
        engine::Transform* gate = layout.transform().Find("Checkpoint" + std::to_string(i));
        if (!gate) break;
        content.checkpoints.push_back(&gate->gameObject());
    }
    content.finish = b.manager->LevelFinishPoint[*chosen].get();
    BuildRouteMap(hud->gameObject(), b.Ui(), content);
}

// The pause menu with its photo panel over the driving interface; leaving destroys the car
// containers and asks the menu for the level map.
void BuildPause(MapBuild& b) {
    b.menuData = LoadMenuData(b.canvas->engine());
    GameObject* hud = b.canvas->transform().Find("Hud")
                          ? &b.canvas->transform().Find("Hud")->gameObject()
                          : nullptr;
    PauseParts parts = BuildPauseMenu({.canvas = *b.canvas,
                                       .art = *b.art,
                                       .data = b.menuData,
                                       .loader = *b.loader,
                                       .level = b.manager,
                                       .drivingInterface = hud,
                                       .leaveTarget = b.manager,
                                       .leaveHandlers = {"DestroyObjects", "GoToLevelMenu"}});
    b.settingsTab = &parts.settingsTab;
}

// The in-level settings on the pause menu's settings tab.
void BuildSettings(MapBuild& b) {
    b.manager->SettingMenuScript = BuildInLevelSettings(*b.canvas, *b.settingsTab, *b.art,
                                                        {b.music, b.ambience1, b.ambience2});
}

} // namespace

void BuildMapLook(engine::Scene& scene, const MapDesign& design) {
    GameObject& look = scene.CreateObject("MapEnvironment");
    auto& env = look.AddComponent<engine::Environment>();
    env.skyTop = design.sky.top;
    env.skyHorizon = design.sky.horizon;
    env.fogColor = design.sky.fog;
    env.fogStart = design.sky.fogStart;
    env.fogEnd = design.sky.fogEnd;
    env.ambient = design.sky.ambient;
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({design.sky.sunPitch, design.sky.sunYaw, 0});
    sun.AddComponent<engine::Light>().color = design.sky.sun;
}

std::vector<engine::BuildStep> MapScenePlan(int map) {
    auto b = std::make_shared<MapBuild>();
    b->map = map;
    return {
        [b](engine::Scene& scene) { BuildFrame(scene, *b); },
        [b](engine::Scene& scene) { PlanGround(scene, *b); },
        [b](engine::Scene& scene) { BuildGround(scene, b->design, *b->ground); },
        [b](engine::Scene& scene) { BuildScenery(scene, b->design, *b->ground); },
        [b](engine::Scene& scene) { BuildLayouts(scene, *b, 0, 5); },
        [b](engine::Scene& scene) { BuildLayouts(scene, *b, 6, 11); },
        [b](engine::Scene& scene) {
            BuildLayouts(scene, *b, 12, 17);
            PlaceCarOnStart(scene, *b);
            BuildRouteGuide(scene, *b->manager, b->design);
        },
        [b](engine::Scene&) {
            b->pads = BuildDrivingInterface(b->Ui());
            BuildLevelRouteMap(*b);
        },
        [b](engine::Scene&) { BuildStartAndReset(b->Ui()); },
        [b](engine::Scene&) {
            BuildResultPanels(b->Ui());
            BuildLevelVideos(b->Ui());
        },
        // One step, as the in-level settings were before the pause menu held them: the car
        // carried over settles for as many frames as the levels' limits were measured with.
        [b](engine::Scene&) {
            BuildPause(*b);
            BuildSettings(*b);
        },
        [b](engine::Scene& scene) {
            kestrion::TouchControls& controls = AttachDrivingControls(scene, b->pads);
            b->manager->SettingMenuScript->touchControls = controls;
            BuildDesktopControls(*b->canvas, controls, *b->art, b->hud);
        },
        [b](engine::Scene&) { BuildLoadingOverlay(*b->canvas, *b->art, *b->loader); },
    };
}

} // namespace scenes
