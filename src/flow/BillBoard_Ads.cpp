// Poster choice.
#include "flow/BillBoard_Ads.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace kestrion {

// Start gives the billboard's renderer one of the Ads, drawn from the engine's random numbers;
// without a renderer or posters it changes nothing.
KES_REFLECT(BillBoard_Ads) {
    t.Field("Ads", &BillBoard_Ads::Ads);
}

void BillBoard_Ads::Start() {
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer || Ads.empty()) return;
    renderer->SetMaterial(Ads[engine().random().Range(0, static_cast<int>(Ads.size()))]);
}

} // namespace kestrion
