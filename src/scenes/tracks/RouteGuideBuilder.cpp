// The route guide's marker mesh and wiring.
#include "scenes/tracks/RouteGuideBuilder.h"

#include "flow/RouteGuide.h"
#include "platform/render/Material.h"
#include "scenes/tracks/MeshKit.h"

namespace scenes {

// Sets up the guide component on a root object and gives it a child marker to work with. The
// marker's mesh is filled with both boxes and finished before a renderer gets it. The manager is
// handed over by address, so it has to live for as long as the guide uses it.
engine::GameObject& BuildRouteGuide(engine::Scene& scene, kestrion::GamePlayMAnager& manager,
                                    const MapDesign& design) {
    engine::GameObject& root = scene.CreateObject("RouteGuide");
    auto& guide = root.AddComponent<kestrion::RouteGuide>();
    guide.GPManager = &manager;
    engine::GameObject& marker = root.CreateChild("Marker");
    auto mesh = meshkit::NewMesh("RouteMarker");
    const engine::Quaternion diamond = engine::Quaternion::Euler(45, 0, 45);
    const engine::Color colour = design.Colour("offroadGate");
    meshkit::Box(*mesh, {0, 0, 0}, {1.6f, 1.6f, 1.6f}, colour, diamond);
    meshkit::Box(*mesh, {0, -2.1f, 0}, {0.8f, 0.8f, 0.8f}, colour, diamond);
    meshkit::Finish(*mesh);
    // Drawn the way the sky is: unlit and unfogged.
    auto material = std::make_shared<engine::Material>("RouteMarker", "Sky");
    material->SetColor("_BaseColor", colour);
    meshkit::AddRenderer(marker, mesh, material).castShadows = false;
    guide.Marker = &marker;
    // Hidden from the start, so no beacon stands at its unplaced position until something switches
    // it on.
    marker.SetActive(false);
    return root;
}

} // namespace scenes
