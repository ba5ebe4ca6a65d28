// Free roam's refuel video: the empty-tank panel's video button asks for a rewarded video of
// the refuel zone, and a video watched to its end refills the tank for nothing, whatever the
// wallet holds.
#pragma once

#include "flow/FreeRoamManager.h"
#include "foundation/CoinWallet.h"
#include "foundation/RewardedVideoFlow.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

#include <string>

namespace kestrion {

class TapselVideo_FreeRoamMode : public engine::Component {
    KES_COMPONENT(TapselVideo_FreeRoamMode, engine::Component)

public:
    TapselVideo_FreeRoamMode();

    std::string TAPSELL_KEY;
    std::string FuelFull_ZONE_ID;
    engine::Ref<engine::Text> state;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::AudioSource> FuelFullSound;
    engine::Ref<FreeRoamManager> FRManager;

    void Start() override;

    void ReqAndShow();
    void Request(std::string zone);
    void Show(std::string zone);
    void ErrorBox(std::string txt);

private:
    void Refuel();

    CoinWallet notices_;
    RewardedVideoFlow video_;
};

} // namespace kestrion
