// Overlay layout.
#include "scenes/ui/LoadingOverlayBuilder.h"

#include "scenes/ui/UiKit.h"

namespace scenes {

// Works in two steps: the loading component is made on an object of its own, and the picture,
// title and bar are built later and handed to it. As the component is not on the overlay, hiding
// the overlay leaves it active.
kestrion::LoadingLevel& AddLoader(engine::Scene& scene) {
    return scene.CreateObject("LoadingLevel").AddComponent<kestrion::LoadingLevel>();
}

void BuildLoadingOverlay(engine::GameObject& canvas, const SceneArt& art,
                         kestrion::LoadingLevel& loader) {
    const InterfaceData& ui = art.ui;
    engine::GameObject& overlay = ui::FillNode(canvas, "LoadingOverlay");
    // The list must hold at least one photo, since the first one is the starting picture.
    engine::Image& photo =
        ui::Picture(overlay, "Photo", {{0, 0}, {1280, 720}}, art.loadingPhotos[0]);
    photo.raycastTarget = true; // the overlay swallows presses while it loads
    ui::Panel(overlay, "Strip", {{0, -290}, {1280, 140}}, {0, 0, 0, 0.55f});
    ui::Label(overlay, "Title", ui.Text("loading"), {{0, -255}, {600, 44}}, 30, ui.Colour("text"));
    engine::Slider& bar = ui::Slider(overlay, "Bar", {{0, -305}, {900, 22}}, 0, 1, 0,
                                     ui.Colour("sliderBack"), ui.Colour("sliderFill"));
    // The bar only displays progress, so the player must not be able to drag it.
    bar.interactable = false;
    overlay.SetActive(false);

    loader.LoadingScreenObj = overlay;
    loader.slider = bar;
    loader.CurrentPhoto = photo;
    loader.Photos = art.loadingPhotos;
}

} // namespace scenes
