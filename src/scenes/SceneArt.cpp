// Reads the interface data and paints the sprites every screen uses.
#include "scenes/SceneArt.h"

#include "scenes/ui/ProgrammerArt.h"

namespace scenes {

SceneArt::SceneArt(engine::Engine& engine)
    : ui(LoadInterfaceData(engine)), coin(art::Coin()), star(art::Star()), check(art::Check()) {
    for (const LandscapeRecipe& recipe : ui.loadingPhotos)
        loadingPhotos.push_back(art::Landscape(recipe));
    // The loaders need at least one picture.
    if (loadingPhotos.empty()) loadingPhotos.push_back(art::Flat());
}

} // namespace scenes
