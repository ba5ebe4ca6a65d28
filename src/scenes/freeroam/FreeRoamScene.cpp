// Free-roam scene build, one step a frame: the frame (drone, controller, loader, canvas, look
// and sounds), the ground's plan, the ground, the scenery, the tracks, the stations and start
// points, the interface, the pause menu with the in-level settings and the photo panel, the
// driving controls and the loading overlay.
#include "scenes/freeroam/FreeRoamScene.h"

#include "flow/FreeRoamManager.h"
#include "flow/QuadQupterController.h"
#include "flow/TapselVideo_FreeRoamMode.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/TouchControls.h"
#include "platform/vehicle/VehicleCamera.h"
#include "scenes/MapScene.h"
#include "scenes/SceneArt.h"
#include "scenes/freeroam/FreeRoamDesign.h"
#include "scenes/freeroam/FreeRoamHud.h"
#include "scenes/freeroam/FreeRoamMap.h"
#include "scenes/tracks/TerrainBuilder.h"
#include "scenes/ui/AdPlacements.h"
#include "scenes/ui/DesktopControlsBuilder.h"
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

struct FreeRoamBuild {
    std::unique_ptr<SceneArt> art;
    FreeRoamDesign design;
    HudData hud;
    std::optional<MapGround> ground;
    std::optional<TrackArt> trackArt;
    GameObject* canvas = nullptr;
    kestrion::FreeRoamManager* manager = nullptr;
    kestrion::QuadQupterController* drone = nullptr;
    kestrion::LoadingLevel* loader = nullptr;
    std::shared_ptr<engine::AudioClip> refillClip;
    engine::AudioSource* music = nullptr;
    FreeRoamHudParts parts;
    MenuData menuData;

    FreeRoamPlaces Places() const { return {design, *ground, *trackArt}; }
    FreeRoamUi Ui() const { return {{*canvas, *art, hud, design.map}, design, *manager, *loader}; }
};

// The drone hovers at its offset from the car, which it takes when it starts; it is made
// first, so it starts before the controller moves the car to its start point, and it is put
// at that offset from where the car stands now.
void BuildDrone(engine::Scene& scene, FreeRoamBuild& b) {
    GameObject& drone = scene.CreateObject("QuadQupter");
    engine::Vector3 car;
    if (GameObject* player = scene.engine().FindWithTag("Player"))
        car = player->transform().position();
    drone.transform().SetPosition(car + b.design.droneOffset);
    GameObject& camera = drone.CreateChild("QuadCamera");
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.depth = 2; // above the car's camera while it is on
    lens.farClip = b.design.map.sky.fogEnd + 60;
    lens.SetEnabled(false);
    b.drone = &drone.AddComponent<kestrion::QuadQupterController>();
    b.drone->QuadCamera = camera;
}

void BuildFrame(engine::Scene& scene, FreeRoamBuild& b) {
    engine::Engine& engine = scene.engine();
    b.art = std::make_unique<SceneArt>(engine);
    b.design = LoadFreeRoamDesign(engine);
    b.hud = LoadHudData(engine);
    BuildDrone(scene, b);
    b.manager = &scene.CreateObject("FreeRoamManager").AddComponent<kestrion::FreeRoamManager>();
    b.loader = &AddLoader(scene);
    b.canvas = &ui::Canvas(scene, "FreeRoamCanvas");
    BuildMapLook(scene, b.design.map);

    // The view over the map while nothing drives; the controller removes it (tag "Manager").
    GameObject& overview = scene.CreateObject("Manager");
    overview.tag = "Manager";
    overview.transform().SetPosition({0, 320, -700});
    overview.transform().SetEulerAngles({25, 0, 0});
    overview.AddComponent<engine::Camera>().depth = 0;

    auto& clips = engine.Service<engine::AudioClips>();
    GameObject& sounds = scene.CreateObject("FreeRoamSounds");
    b.manager->CurrentHorn = AddSoundSource(sounds, "Horn", clips.Horn(0));
    b.manager->Horns = clips.Horns();
    b.music = &AddSoundSource(sounds, "Music", clips.Get(Sound::DrivingMusic), true, 0.2f);
    b.refillClip = clips.Get(Sound::RewardJingle);
}

void PlanGround(FreeRoamBuild& b) {
    b.ground.emplace(b.design.map, b.design.tracks);
}

void BuildPlaces(engine::Scene& scene, FreeRoamBuild& b) {
    BuildStartPoints(scene, b.Places(), *b.manager);
    BuildFuelStations(scene, b.Places(), *b.manager, b.refillClip);
}

// The map shows every track and the fuel stations.
void BuildInterface(FreeRoamBuild& b) {
    b.parts = BuildFreeRoamHud(b.Ui());
    RouteMapContent content;
    for (const TrackLine& track : b.design.tracks)
        content.lines.push_back(track.points);
    for (const TrackSpot& station : b.design.fuelStations)
        if (station.track >= 0 && station.track < static_cast<int>(b.design.tracks.size()))
            content.landmarks.push_back(b.design.tracks[station.track].At(station.metres));
    if (engine::Transform* hud = b.canvas->transform().Find("Hud"))
        BuildRouteMap(hud->gameObject(), b.Ui().look, content);
}

// The empty-tank panel's video button asks for the refuel video.
void BuildRefuelVideo(engine::Scene& scene, FreeRoamBuild& b) {
    const AdPlacements ads = LoadAdPlacements(scene.engine());
    GameObject& holder = scene.CreateObject("TapselVideo_FreeRoamMode");
    auto& video = holder.AddComponent<kestrion::TapselVideo_FreeRoamMode>();
    video.TAPSELL_KEY = ads.appKey;
    video.FuelFull_ZONE_ID = ads.Zone("fuelFull");
    video.state = b.parts.videoNotice;
    video.loading = b.parts.videoLoading;
    video.FRManager = b.manager;
    video.FuelFullSound = AddSoundSource(holder, "FuelFullSound", b.refillClip);
    b.parts.videoButton->onClick.Bind(video, "ReqAndShow");
}

// The pause menu over the driving interface, with the in-level settings on its tab; leaving
// cleans up as the interface's own way back to the menu does.
void BuildPause(FreeRoamBuild& b) {
    b.menuData = LoadMenuData(b.canvas->engine());
    engine::Transform* hud = b.canvas->transform().Find("Hud");
    PauseParts parts = BuildPauseMenu({.canvas = *b.canvas,
                                       .art = *b.art,
                                       .data = b.menuData,
                                       .loader = *b.loader,
                                       .freeRoam = b.manager,
                                       .drone = b.drone,
                                       .drivingInterface = hud ? &hud->gameObject() : nullptr,
                                       .pauseButton = kPauseButton,
                                       .leaveTarget = b.manager,
                                       .leaveHandlers = {"DestroyObjects"}});
    if (engine::Transform* label = b.canvas->transform().Find("Hud/PauseButton/Label"))
        label->gameObject().GetComponent<engine::Text>()->fontSize = 22;
    BuildInLevelSettings(*b.canvas, parts.settingsTab, *b.art, {.music = b.music});
}

void AttachControls(engine::Scene& scene, FreeRoamBuild& b) {
    kestrion::TouchControls& controls = AttachDrivingControls(scene, b.parts.pads);
    BuildDesktopControls(*b.canvas, controls, *b.art, b.hud);
    // The camera button goes through the drone's switch: the car's views, then the drone.
    engine::Button& camera = *b.parts.pads.camera;
    camera.onClick.bindings.clear();
    camera.onClick.Bind(*b.drone, "ChangeCamera");
    for (GameObject* root : scene.roots())
        if (auto* car = root->GetComponent<vehicle::VehicleCamera>()) b.drone->CarCamera = car;
}

} // namespace

std::vector<engine::BuildStep> FreeRoamScenePlan() {
    auto b = std::make_shared<FreeRoamBuild>();
    return {
        [b](engine::Scene& scene) { BuildFrame(scene, *b); },
        [b](engine::Scene&) { PlanGround(*b); },
        [b](engine::Scene& scene) { BuildGround(scene, b->design.map, *b->ground); },
        [b](engine::Scene& scene) { BuildScenery(scene, b->design.map, *b->ground); },
        [b](engine::Scene& scene) {
            b->trackArt.emplace(MakeTrackArt(scene.engine(), b->design.map));
            BuildTracks(scene, b->Places());
        },
        [b](engine::Scene& scene) { BuildPlaces(scene, *b); },
        [b](engine::Scene& scene) {
            BuildInterface(*b);
            BuildRefuelVideo(scene, *b);
            BuildPause(*b);
        },
        [b](engine::Scene& scene) { AttachControls(scene, *b); },
        [b](engine::Scene&) { BuildLoadingOverlay(*b->canvas, *b->art, *b->loader); },
    };
}

} // namespace scenes
