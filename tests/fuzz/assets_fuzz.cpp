// The asset readers on any file: the first byte chooses the file, the rest is its text. A file
// is read, refused with an AssetError that names its field, or logged as broken; never a
// crash, an abort or an allocation past the limits.
#include "scenes/AssetLimits.h"
#include "scenes/GameData.h"
#include "scenes/cars/CarCatalog.h"
#include "scenes/tracks/MapData.h"
#include "support/TestEngine.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>

namespace {

struct AssetsEngine {
    testing_support::TempDir assets;
    std::unique_ptr<engine::Engine> engine;
    testing_support::TempDir profile;
    void Renew() {
        engine::EngineConfig config;
        config.profileDir = profile.path();
        config.assetsDir = assets.path();
        config.echoLog = false;
        engine.reset();
        engine = std::make_unique<engine::Engine>(config);
    }
};

const char* const kFiles[] = {"layouts.json", "cars.json", "levels.json", "interface.json",
                              "layouts_hud.json"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static AssetsEngine* a = new AssetsEngine;
    // The engine's log keeps every line; a fresh engine now and then keeps memory flat.
    if (!a->engine || a->engine->log().lines().size() > 10000) a->Renew();
    if (size == 0) return 0;
    const std::string file = kFiles[data[0] % std::size(kFiles)];
    std::ofstream(a->assets.path() / file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    engine::Engine& e = *a->engine;
    try {
        if (file == "layouts.json") {
            scenes::LoadMapDesign(e, 0);
            scenes::LoadMapDesign(e, 1);
        } else if (file == "cars.json") {
            scenes::LoadCarCatalog(e);
        } else if (file == "levels.json") {
            scenes::LoadLevelTable(e);
        } else if (file == "interface.json") {
            scenes::LoadInterfaceData(e);
        } else {
            scenes::LoadHudData(e);
        }
    } catch (const scenes::AssetError&) {
        // refused, as it should be
    }
    return 0;
}
