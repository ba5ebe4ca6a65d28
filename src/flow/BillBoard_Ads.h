// A billboard beside the track that shows one of its posters, drawn at random per run.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

#include <memory>
#include <vector>

namespace kestrion {

class BillBoard_Ads : public engine::Component {
    KES_COMPONENT(BillBoard_Ads, engine::Component)

public:
    std::vector<std::shared_ptr<engine::Material>> Ads; // at least one

    void Start() override;
};

} // namespace kestrion
