// The engine's network: chosen by the backend, fed by the catalogue, delivered each frame.
#include "platform/ads/AdNetwork.h"

#include "platform/ads/DesktopAdNetwork.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/engine/Engine.h"

namespace ads {

namespace {

// Holds the engine's network; made on first use, it hooks the delivery into the frame.
struct Advertising {
    explicit Advertising(engine::Engine& engine) {
        AdCatalogue catalogue =
            AdCatalogue::Load(engine.application().assetsPath / "ads.json", engine.log());
        if (engine.application().headless)
            network = std::make_unique<ScriptedAdNetwork>(engine, std::move(catalogue));
        else
            network = std::make_unique<DesktopAdNetwork>(engine, std::move(catalogue));
        CatalogueNetwork* n = network.get();
        engine.OnFrameBegin([n] { n->Deliver(); });
    }
    std::unique_ptr<CatalogueNetwork> network;
};

} // namespace

AdNetwork& Network(engine::Engine& engine) {
    return *engine.Service<Advertising>().network;
}

} // namespace ads
