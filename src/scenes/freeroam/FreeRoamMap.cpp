// Tracks, coins, puddles, fuel stations and start points of the free-roam map.
#include "scenes/freeroam/FreeRoamMap.h"

#include "flow/CoinRiward.h"
#include "flow/FuelStationFull.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/tracks/MeshKit.h"
#include "scenes/tracks/TrackRoute.h"

#include <cmath>

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kRouteStepMetres = 10;
constexpr float kCoinHeight = 1.1f;
constexpr float kPuddleLift = 0.16f; // above the road ribbon
constexpr float kCanopyHeight = 5.2f;
constexpr float kPickupRadius = 2.4f;

// fmod keeps the sign of its first argument, so negative distances need the extra length: on a
// 100-metre loop, -10 becomes 90 and 250 becomes 50. An empty line gives 0, since fmod by zero is
// not a number.
float Wrap(float metres, float length) {
    if (length <= 0) return 0;
    float m = std::fmod(metres, length);
    return m < 0 ? m + length : m;
}

void BuildLoopRoute(GameObject& track, const TrackLine& line, const MapGround& ground) {
    auto& route = track.AddComponent<TrackRoute>();
    route.lengthMetres = line.length();
    // Stopping half a step early keeps the last waypoint from crowding the first: the closing gap
    // is more than 5 and at most 15 metres. A 104-metre loop ends at 90, a 106-metre loop at 100.
    // The start is not repeated.
    for (float s = 0; s < line.length() - kRouteStepMetres * 0.5f; s += kRouteStepMetres)
        route.waypoints.push_back(LoopPose(line, ground, s).ground);
}

// Coins in small groups along the loop, weaving from one side of the track to the other.
void BuildTrackCoins(GameObject& track, const TrackLine& line, const FreeRoamPlaces& p,
                     engine::AudioSource& sound, int trackIndex) {
    GameObject& holder = track.CreateChild("Coins");
    const CoinTrail& trail = p.design.coins;
    // Sideways offsets in metres: centre, then one side, then the other. Adding the track index
    // when choosing one starts neighbouring tracks at different points of the pattern.
    const float offsets[3] = {0, -1.6f, 1.6f};
    int group = 0;
    // The first group stands half an interval in, and a group is placed only if it fits before the
    // loop closes. With the defaults (140, 3, 6) a 500-metre loop gets groups at 70, 210 and 350;
    // one at 490 would need 508. The first group's coins stand at 70, 76 and 82.
    for (float s = trail.everyMetres * 0.5f;
         s + trail.spacingMetres * trail.perGroup < line.length(); s += trail.everyMetres, ++group)
        for (int k = 0; k < trail.perGroup; ++k) {
            TrackPose pose = LoopPose(line, p.ground, s + k * trail.spacingMetres);
            Vector3 at =
                pose.Side(offsets[(group + trackIndex) % 3], p.ground) + Vector3{0, kCoinHeight, 0};
            // The look direction has no vertical part, so coins stand upright on slopes too. ahead
            // is a ground vector, and its y is the world's z.
            GameObject& coin = BuildCoin(
                holder, "Coin" + std::to_string(group) + "_" + std::to_string(k), at,
                engine::Quaternion::LookRotation({pose.ahead.x, 0, pose.ahead.y}), p.art, sound);
            // Dereferenced without a check, so BuildCoin has to keep putting a CoinRiward on the
            // object it returns.
            coin.GetComponent<kestrion::CoinRiward>()->CoinRiwardValue = p.design.coins.value;
        }
}

// Standing water draped over the ground: rings of points round the centre at its height.
std::shared_ptr<engine::Mesh> PuddleMesh(Vector2 centre, float radius, const MapGround& ground,
                                         Color colour) {
    // One centre vertex plus 4 x 18 ring vertices makes 73. More rings follow uneven ground more
    // closely, as the height is sampled at each vertex.
    constexpr int kRings = 4, kSectors = 18;
    auto mesh = meshkit::NewMesh("Puddle");
    auto at = [&](float r, float angle) {
        Vector2 q = centre + Vector2{std::cos(angle), std::sin(angle)} * r;
        return Vector3{q.x, ground.Height(q.x, q.y) + kPuddleLift, q.y};
    };
    // The centre must be vertex 0, because index() returns 0 for ring 0 and counts the rings from
    // 1.
    mesh->vertices.push_back({centre.x, ground.Height(centre.x, centre.y) + kPuddleLift, centre.y});
    mesh->colors.push_back(colour);
    for (int ring = 1; ring <= kRings; ++ring)
        for (int k = 0; k < kSectors; ++k) {
            // A ragged edge, so it reads as a puddle and not a disc.
            float angle = 2 * engine::kPi * k / kSectors;
            // Only the outer ring is ragged. The tripled angle gives three lobes, and the radius
            // as phase turns them, so puddles of different sizes differ in outline.
            float wobble = ring == kRings ? 0.8f + 0.2f * std::sin(angle * 3 + radius) : 1.f;
            // The rings are evenly spaced: for a radius of 6 the inner ones lie at 1.5, 3 and 4.5.
            mesh->vertices.push_back(at(radius * wobble * ring / kRings, angle));
            mesh->colors.push_back(colour);
        }
    auto index = [&](int ring, int k) {
        // k wraps, so the last sector joins the first: index(1, 18) is 1 again, and index(2, 0)
        // and index(2, 18) are both 19.
        return ring == 0 ? 0u : static_cast<uint32_t>(1 + (ring - 1) * kSectors + k % kSectors);
    };
    for (int ring = 0; ring < kRings; ++ring)
        for (int k = 0; k < kSectors; ++k) {
            uint32_t a = index(ring, k), b = index(ring, k + 1);
            uint32_t c = index(ring + 1, k), d = index(ring + 1, k + 1);
            // At the centre a and b are the same vertex, so a second triangle would have no area.
            // The order a, d, c turns the face upwards, and a, b, d keeps to it.
            if (ring == 0) {
                mesh->triangles.insert(mesh->triangles.end(), {a, d, c});
            } else {
                mesh->triangles.insert(mesh->triangles.end(), {a, d, c, a, b, d});
            }
        }
    // Needs the finished vertices and triangles, so it comes after both loops.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

// Callers may pass a distance below zero or beyond a full lap, as places from the design file are
// not limited to the loop's length.
TrackPose LoopPose(const TrackLine& line, const MapGround& ground, float metres) {
    return PoseAt(line, ground, Wrap(metres, line.length()));
}

GameObject& BuildTracks(engine::Scene& scene, const FreeRoamPlaces& p) {
    GameObject& root = scene.CreateObject("Tracks");
    // One material for the puddles of all tracks; their colour is in the mesh's vertices.
    auto water = std::make_shared<engine::Material>("Water", "Lit");
    for (size_t i = 0; i < p.design.tracks.size(); ++i) {
        const TrackLine& line = p.design.tracks[i];
        // The name is read by the track's index, which relies on the loader keeping trackNames and
        // tracks the same length.
        GameObject& track = root.CreateChild(p.design.trackNames[i]);
        RoadBuild road{p.design.map, p.ground, line, p.art};
        BuildLoopRoute(track, line, p.ground);
        BuildRoad(track, road);
        BuildMarkers(track, road);
        // One source serves all coins of the track. It is made before them because each coin is
        // given a reference to it.
        auto& sound = track.CreateChild("CoinSound").AddComponent<engine::AudioSource>();
        sound.clip = p.art.coinClip;
        BuildTrackCoins(track, line, p, sound, static_cast<int>(i));
        GameObject& puddles = track.CreateChild("Puddles");
        int n = 0;
        for (const PuddleDesign& puddle : p.design.puddles) {
            // Puddles are one list for the whole map, so each track picks out its own. n counts
            // per track, and the names start again at Puddle0.
            if (puddle.at.track != static_cast<int>(i)) continue;
            TrackPose pose = LoopPose(line, p.ground, puddle.at.metres);
            GameObject& go = puddles.CreateChild("Puddle" + std::to_string(n++));
            // Only the centre's x and z are passed on; PuddleMesh takes the heights from the
            // ground itself.
            meshkit::AddRenderer(go,
                                 PuddleMesh({pose.ground.x, pose.ground.z}, puddle.radius, p.ground,
                                            p.design.map.Colour("water")),
                                 water);
            go.GetComponent<engine::MeshRenderer>()->castShadows = false;
        }
    }
    return root;
}

void BuildStartPoints(engine::Scene& scene, const FreeRoamPlaces& p,
                      kestrion::FreeRoamManager& manager) {
    GameObject& root = scene.CreateObject("StartPoints");
    // Emptied first, so the list holds just the points made here, in the design's order.
    manager.StartPoint.clear();
    for (size_t i = 0; i < p.design.startPoints.size(); ++i) {
        const TrackSpot& spot = p.design.startPoints[i];
        // Indexed without a check: the loader has already dropped spots whose track does not
        // exist.
        TrackPose pose = LoopPose(p.design.tracks[spot.track], p.ground, spot.metres);
        GameObject& start = root.CreateChild("Start" + std::to_string(i));
        // The pose lies on the ground, so the point is raised by the car's ride height. It also
        // takes the pose's full rotation, where the stations take only the heading.
        start.transform().SetPosition(pose.ground + Vector3{0, kCarRideHeight, 0});
        start.transform().SetRotation(pose.rotation);
        manager.StartPoint.emplace_back(start.transform());
    }
}

void BuildFuelStations(engine::Scene& scene, const FreeRoamPlaces& p,
                       kestrion::FreeRoamManager& manager,
                       std::shared_ptr<engine::AudioClip> refillClip) {
    GameObject& root = scene.CreateObject("FuelStations");
    const MapDesign& look = p.design.map;
    auto canMaterial = std::make_shared<engine::Material>("FuelCan", "Lit");
    // Built once and shared by all stations. The body is centred on the origin and 1.2 high, so
    // its top is at 0.6, where the spout and handle are set.
    auto can = meshkit::NewMesh("FuelCan");
    meshkit::Box(*can, {0, 0, 0}, {0.9f, 1.2f, 0.45f}, look.Colour("fuelCan"));
    meshkit::Cylinder(*can, {0.25f, 0.6f, 0}, 0.12f, 0.3f, 6, {0.15f, 0.15f, 0.15f, 1});
    meshkit::Box(*can, {-0.15f, 0.68f, 0}, {0.4f, 0.14f, 0.2f}, {0.15f, 0.15f, 0.15f, 1});
    meshkit::Finish(*can);

    for (size_t i = 0; i < p.design.fuelStations.size(); ++i) {
        const TrackSpot& spot = p.design.fuelStations[i];
        const TrackLine& line = p.design.tracks[spot.track];
        TrackPose pose = LoopPose(line, p.ground, spot.metres);
        GameObject& station =
            Placed(root, "Station" + std::to_string(i), pose.ground, pose.Heading());

        // The canopy: two posts clear of the track and a roof over it.
        GameObject& canopy = station.CreateChild("Canopy");
        // A canopy mesh is made per station because its width follows the track it spans.
        auto frame = meshkit::NewMesh("Canopy");
        // Measured to the middle of a post. With a half width of 4 the posts stand at 5.6 on
        // either side, and the roof is 12.4 wide, reaching 0.35 beyond their outer faces.
        const float out = line.halfWidth + 1.6f;
        for (float side : {-1.f, 1.f}) {
            meshkit::Box(*frame, {side * out, kCanopyHeight * 0.5f, 0}, {0.5f, kCanopyHeight, 0.5f},
                         look.Colour("stationPost"));
            // The collider repeats the centre and size of the drawn post, so change them together.
            // Posts get one each; the roof has none.
            auto& post = canopy.CreateChild(side < 0 ? "PostLeft" : "PostRight")
                             .AddComponent<engine::BoxCollider>();
            post.SetCenter({side * out, kCanopyHeight * 0.5f, 0});
            post.SetSize({0.5f, kCanopyHeight, 0.5f});
        }
        // The roof is 0.6 thick and centred 0.3 above the posts, so its underside rests on their
        // tops at 5.2.
        meshkit::Box(*frame, {0, kCanopyHeight + 0.3f, 0}, {out * 2 + 1.2f, 0.6f, 4.5f},
                     look.Colour("stationRoof"));
        meshkit::Finish(*frame);
        meshkit::AddRenderer(canopy, frame, p.art.props);

        // The pickup the car drives through.
        GameObject& pickup = station.CreateChild("Pickup");
        pickup.transform().SetLocalPosition({0, 1.5f, 0});
        meshkit::AddRenderer(pickup, can, canMaterial);
        auto& trigger = pickup.AddComponent<engine::CapsuleCollider>();
        // As a trigger it detects the car without blocking it, which lets the car drive through.
        trigger.SetTrigger(true);
        trigger.SetRadius(kPickupRadius);
        trigger.SetHeight(4);
        auto& sound = pickup.AddComponent<engine::AudioSource>();
        sound.clip = refillClip;
        auto& fuel = pickup.AddComponent<kestrion::FuelStationFull>();
        fuel.RiwardSound = sound;
        fuel.EnableTime = p.design.fuelStationEnableSeconds;
        fuel.FRM = manager;
    }
}

} // namespace scenes
