// Coins on the driving line, obstacles on the outside of the bends (where a car runs wide and
// hits them, and a bot cutting a corner does not) and billboards well off the road.
#include "scenes/tracks/TrackParts.h"

#include "flow/BillBoard_Ads.h"
#include "flow/CoinRiward.h"
#include "flow/ObjectVivrate.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "scenes/tracks/MeshKit.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kCoinsPerGroup = 5;
constexpr float kCoinSpacing = 5;

// The outside of the bend around `distance`: +1 right of the road, -1 left, 0 on a straight.
float OutsideOfBend(const TrackLine& line, float distance) {
    // Compares the headings 12 m either side of the spot. For unit directions the cross product is
    // the sine of the turn over those 24 m, so a bend under 0.05, about 3 degrees, counts as
    // straight.
    Vector2 before = line.DirectionAt(distance - 12), after = line.DirectionAt(distance + 12);
    float turn = before.x * after.y - before.y * after.x; // positive when it bends left
    if (std::fabs(turn) < 0.05f) return 0;
    return turn > 0 ? 1.f : -1.f;
}

// Spread `count` spots over the road, clear of the checkpoint gates, the start and the finish.
std::vector<float> Spots(const LayoutBuild& b, int count, float lead, std::mt19937& rng) {
    std::vector<float> spots;
    const float length = b.line.length();
    const int gates = b.design.CheckpointCount(b.line.kind);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    for (int i = 0; i < count; ++i) {
        // Each spot has an equal share of the road, and the jitter keeps it between 20 and 80
        // percent of the way through. `lead` is the road a spot needs ahead of it, so it comes off
        // the usable length: with 1000 m, a lead of 25 and 4 spots, the first falls between 84.75
        // and 219 m.
        float s = 40 + (length - 80 - lead) * (i + 0.5f + jitter(rng)) / std::max(count, 1);
        for (int g = 1; g <= gates; ++g) {
            // Worked out here as evenly spaced, while BuildCheckpoints asks CheckpointMetres, so a
            // change to the gate spacing there has to be matched here.
            float gate = length * g / (gates + 1);
            // Gates are visited in rising order, so a spot moved past one gate is still checked
            // against the next. For a gate at 250 m and a lead of 25, a spot at 230 would reach
            // 255, so it moves to 264.
            if (s + lead > gate - 14 && s < gate + 14) s = gate + 14;
        }
        // A spot that ends up too near the finish is dropped, so callers can get fewer than
        // `count` and must go by the size of the result.
        if (s + lead < length - 30) spots.push_back(s);
    }
    return spots;
}

} // namespace

void BuildCoins(GameObject& level, const LayoutBuild& b) {
    GameObject& holder = level.CreateChild("Coins");
    auto& sound = holder.CreateChild("CoinSound").AddComponent<engine::AudioSource>();
    sound.clip = b.art.coinClip;
    // Coins, obstacles and billboards each seed a generator of their own, so changing the number
    // of one does not move the others.
    std::mt19937 rng(b.layout.seed * 13u + 1u);
    const float offsets[3] = {0, -1.4f, 1.4f};
    std::vector<float> spots = Spots(b, b.layout.coinGroups, kCoinSpacing * kCoinsPerGroup, rng);
    for (size_t g = 0; g < spots.size(); ++g)
        for (int k = 0; k < kCoinsPerGroup; ++k) {
            TrackPose pose = PoseAt(b.line, b.ground, spots[g] + k * kCoinSpacing);
            // Groups take the centre, left and right of the road in turn. Side samples the ground
            // at the offset point, so the coin keeps its 1.1 m of height where the road tilts
            // sideways.
            Vector3 at = pose.Side(offsets[g % 3], b.ground) + Vector3{0, 1.1f, 0};
            BuildCoin(holder, "Coin" + std::to_string(g) + "_" + std::to_string(k), at,
                      pose.Heading(), b.art, sound);
        }
}

// The coin only points at `sound`, so the source must outlive it; BuildCoins keeps both under one
// holder.
GameObject& BuildCoin(GameObject& holder, std::string name, Vector3 at, engine::Quaternion rotation,
                      const TrackArt& art, engine::AudioSource& sound) {
    GameObject& coin = Placed(holder, std::move(name), at, rotation);
    meshkit::AddRenderer(coin, art.coinMesh, art.coin);
    auto& box = coin.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    // Wider than the 0.9 m disc, so a near pass still touches it.
    box.SetSize({1.6f, 1.8f, 1.6f});
    coin.AddComponent<kestrion::CoinRiward>().RiwardSound = &sound;
    return coin;
}

void BuildObstacles(GameObject& level, const LayoutBuild& b) {
    GameObject& holder = level.CreateChild("Obstacles");
    std::mt19937 rng(b.layout.seed * 17u + 3u);
    std::uniform_real_distribution<float> unit(0, 1);
    const bool rally = b.line.kind == RoadKind::Rally;
    std::vector<float> spots = Spots(b, b.layout.obstacles, 0, rng);
    for (size_t i = 0; i < spots.size(); ++i) {
        float s = spots[i];
        TrackPose pose = PoseAt(b.line, b.ground, s);
        float side = OutsideOfBend(b.line, s);
        // No outside on a straight, so the sides alternate by index, even ones to the left.
        if (side == 0) side = i % 2 ? 1.f : -1.f;
        std::string name = "Obstacle" + std::to_string(i);
        if (rally) {
            // A stack of three tyres on the verge.
            Vector3 foot = pose.Side(side * (b.line.halfWidth + 1.7f), b.ground);
            GameObject& stack = Placed(holder, name, foot, pose.Heading());
            auto mesh = meshkit::NewMesh("Tyres");
            for (int t = 0; t < 3; ++t)
                meshkit::Cylinder(*mesh, {0, t * 0.3f - 0.05f, 0}, 0.42f, 0.28f, 8,
                                  t == 1 ? b.gateColour() : Color{0.08f, 0.08f, 0.08f, 1});
            meshkit::Finish(*mesh);
            meshkit::AddRenderer(stack, mesh, b.art.props);
            auto& box = stack.AddComponent<engine::BoxCollider>();
            // With its centre at 0.4 the box spans -0.05 to 0.85 m, starting at the sunken foot of
            // the stack.
            box.SetSize({0.84f, 0.9f, 0.84f});
            box.SetCenter({0, 0.4f, 0});
            stack.AddComponent<kestrion::ObjectVivrate>();
        } else {
            // A boulder standing up from the verge: its solid is an upright capsule, so a car
            // that slides into it meets a wall at bumper height and never rides up onto it.
            float radius = 0.6f + unit(rng) * 0.45f;
            // Adding the radius sets bigger boulders further out, so the gap to the road edge
            // stays about 1.4 m whatever the size.
            Vector3 foot = pose.Side(side * (b.line.halfWidth + 1.4f + radius), b.ground);
            GameObject& rock = Placed(holder, name, foot, {});
            auto mesh = meshkit::NewMesh("Rock");
            // The shape seed is drawn after the radius, from the generator Spots has already used;
            // reordering these draws changes the boulders a layout gets.
            meshkit::Rock(*mesh, {0, radius * 0.7f, 0}, radius, static_cast<uint32_t>(rng()),
                          b.design.Colour("rock"), -0.4f);
            meshkit::Finish(*mesh);
            meshkit::AddRenderer(rock, mesh, b.art.props);
            auto& solid = rock.AddComponent<engine::CapsuleCollider>();
            solid.SetRadius(radius * 0.8f);
            // Measured tip to tip, a radius of 1 gives a 3 m capsule from -0.8 to 2.2 m, with its
            // rounded lower end underground.
            solid.SetHeight(radius * 2.6f + 0.4f);
            solid.SetCenter({0, radius * 0.7f, 0});
            rock.AddComponent<kestrion::ObjectVivrate>();
        }
    }
}

void BuildBillboards(GameObject& level, const LayoutBuild& b) {
    GameObject& holder = level.CreateChild("Billboards");
    std::mt19937 rng(b.layout.seed * 19u + 7u);
    std::vector<float> spots = Spots(b, b.layout.billboards, 0, rng);
    for (size_t i = 0; i < spots.size(); ++i) {
        TrackPose pose = PoseAt(b.line, b.ground, spots[i]);
        float side = OutsideOfBend(b.line, spots[i]);
        if (side == 0) side = i % 2 ? 1.f : -1.f;
        // Sunk 0.2 m so the posts, which start at local height 0, stay in the ground on a slight
        // slope.
        Vector3 foot = pose.Side(side * (b.line.halfWidth + 9), b.ground) - Vector3{0, 0.2f, 0};
        // Facing the cars that come, turned a little towards the road.
        GameObject& billboard =
            Placed(holder, "Billboard" + std::to_string(i), foot, pose.Heading(side * -30.f));
        auto frame = meshkit::NewMesh("BillboardFrame");
        for (float x : {-2.4f, 2.4f})
            meshkit::Box(*frame, {x, 1.6f, 0.15f}, {0.25f, 3.2f, 0.25f}, {0.3f, 0.3f, 0.32f, 1});
        meshkit::Box(*frame, {0, 4.5f, 0.1f}, {6.3f, 3.3f, 0.2f}, {0.85f, 0.85f, 0.85f, 1});
        meshkit::Finish(*frame);
        meshkit::AddRenderer(billboard, frame, b.art.props);
        billboard.AddComponent<engine::MeshCollider>().SetMesh(*frame);

        auto poster = meshkit::NewMesh("Poster");
        // Sits 0.02 in front of the panel's face at z 0, so the two do not flicker through each
        // other.
        meshkit::Quad(*poster, {3, 3, -0.02f}, {-3, 3, -0.02f}, {-3, 6, -0.02f}, {3, 6, -0.02f},
                      Color::White(), {}, {1, 0}, {0, 1});
        meshkit::Finish(*poster);
        GameObject& board = billboard.CreateChild("Board");
        // Needs at least one poster; MakeTrackArt supplies four.
        meshkit::AddRenderer(board, poster, b.art.posters.front());
        board.AddComponent<kestrion::BillBoard_Ads>().Ads = b.art.posters;
    }
}

} // namespace scenes
