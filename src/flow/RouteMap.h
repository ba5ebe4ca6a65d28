// The small route map in a corner of a driving screen: the route (and free roam's landmarks)
// drawn by code into a texture once when the map starts, the checkpoints over it told apart as
// passed, next and later, the finish, and the car as an arrow turned with its heading, the only
// thing that moves each frame. North (+Z) is up, east (+X) right. Nothing of it takes the
// pointer, so the buttons under it still do.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace kestrion {

class RouteMap : public engine::Component {
    KES_COMPONENT(RouteMap, engine::Component)

public:
    // What it shows. `Route` holds the points of its lines in driving order; a new line starts
    // at each index of `RouteBreaks`. A passed checkpoint gate leaves the track (inactive): the
    // first one still there is the next.
    std::vector<engine::Vector3> Route;
    std::vector<int> RouteBreaks;
    std::vector<engine::Ref<engine::GameObject>> Checkpoints;
    engine::Ref<engine::Transform> Finish;
    std::vector<engine::Vector3> Landmarks;
    engine::Ref<engine::Transform> Car; // the "PlayerCar" when not set

    // Its pieces: the picture, one mark per checkpoint, the finish's mark and the arrow, all
    // children of the picture.
    engine::Ref<engine::RawImage> MapImage;
    std::vector<engine::Ref<engine::Image>> CheckpointMarks;
    engine::Ref<engine::Image> FinishMark;
    engine::Ref<engine::RectTransform> CarArrow;

    engine::Color BackColour{0.05f, 0.06f, 0.08f, 0.6f};
    engine::Color RouteColour{0.93f, 0.86f, 0.66f, 1};
    engine::Color LandmarkColour{0.95f, 0.3f, 0.2f, 1};
    engine::Color PassedColour{0.3f, 0.85f, 0.4f, 1};
    engine::Color NextColour{0.95f, 0.56f, 0.12f, 1};
    engine::Color LaterColour{0.55f, 0.57f, 0.62f, 1};
    engine::Color FinishColour{1, 1, 1, 1};
    int MapPixels = 176;      // the picture's width and height
    int MarginPixels = 12;    // kept clear round what it shows
    float LinePixels = 3.5f;  // the route's width
    float LandmarkPixels = 4; // a landmark's radius

    enum class Mark { Passed, Next, Later };
    Mark MarkOf(int checkpoint) const;
    // A world point on the picture, in its pixels from the bottom-left corner.
    engine::Vector2 ToMap(engine::Vector3 world) const;
    // The same point as an offset from the picture's centre in its rect's reference pixels:
    // where a mark or the arrow goes.
    engine::Vector2 ToRect(engine::Vector3 world) const;
    // Builds the picture; Start does it, and again whenever what it shows was changed.
    void Redraw();
    const std::shared_ptr<engine::Texture2D>& picture() const { return picture_; }

    void Start() override;
    void LateUpdate() override;

private:
    void Frame();
    void ColourMarks();
    void MoveArrow();

    std::shared_ptr<engine::Texture2D> picture_;
    engine::Vector2 minXZ_;
    float pixelsPerMetre_ = 1;
};

} // namespace kestrion
