// The route map's pieces and colours; its RouteMap draws and moves them.
#include "scenes/ui/RouteMapBuilder.h"

#include "scenes/ui/ProgrammerArt.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::GameObject;

namespace {

constexpr float kMapSize = 176;
// With the centre at -540 and a width of 176, the map spans x -628 to -452 and y 50 to 226. That
// leaves 12 units to the left edge of a 1280 wide screen, so a larger kMapSize needs the centre
// moved as well.
const ui::Place kMapPlace{{-540, 138}, {kMapSize, kMapSize}};

// Marks start at the picture's centre and untinted, since no tint is passed and Picture falls back
// to white. The colours for their states go into the map's own fields at the end of BuildRouteMap.
engine::Image& Mark(GameObject& parent, std::string name, float size) {
    return ui::Picture(parent, std::move(name), {{0, 0}, {size, size}}, art::Dot());
}

} // namespace

kestrion::RouteMap& BuildRouteMap(GameObject& hud, const DrivingLook& look,
                                  const RouteMapContent& content) {
    GameObject& node = ui::Node(hud, "RouteMap", kMapPlace);
    auto& map = node.AddComponent<kestrion::RouteMap>();
    for (const auto& line : content.lines) {
        // Lines are joined into one Route, and a break is the index where the next line's first
        // point will land. Lines of 3 and 2 points give five points and one break, 3. The first
        // line adds none because Route is still empty then.
        if (!map.Route.empty()) map.RouteBreaks.push_back(static_cast<int>(map.Route.size()));
        // A map point's y is the world's z; height is left at 0.
        for (engine::Vector2 p : line)
            map.Route.push_back({p.x, 0, p.y});
    }
    for (engine::Vector2 p : content.landmarks)
        map.Landmarks.push_back({p.x, 0, p.y});
    map.Finish = content.finish;
    map.MapPixels = static_cast<int>(kMapSize);

    GameObject& picture = ui::FillNode(node, "Picture");
    auto& image = picture.AddComponent<engine::RawImage>();
    image.raycastTarget = false;
    map.MapImage = image;
    // Both lists grow in the same step, so a checkpoint and its mark share an index.
    for (size_t i = 0; i < content.checkpoints.size(); ++i) {
        map.Checkpoints.emplace_back(content.checkpoints[i]);
        map.CheckpointMarks.emplace_back(Mark(picture, "Checkpoint" + std::to_string(i), 12));
    }
    // Without a finish no mark is made and FinishMark stays unset, matching the null Finish set
    // above.
    if (content.finish) map.FinishMark = Mark(picture, "Finish", 14);
    engine::Image& arrow =
        ui::Picture(picture, "Car", {{0, 0}, {26, 26}}, art::Arrow(), look.hud.Colour("mapCar"));
    map.CarArrow = arrow.gameObject().GetComponent<engine::RectTransform>();

    const HudData& h = look.hud;
    map.BackColour = h.Colour("mapBack");
    map.RouteColour = h.Colour("mapRoute");
    map.LandmarkColour = h.Colour("mapLandmark");
    map.PassedColour = h.Colour("CheckpointPassed");
    map.NextColour = h.Colour("drive");
    map.LaterColour = h.Colour("mapLater");
    map.FinishColour = h.Colour("mapFinish");
    return map;
}

} // namespace scenes
