// The level's rewarded videos: the lose panel's continue video gives 15 seconds back after a
// loss by time, and the win panel's double-coin video pays the finish just made a second time,
// once per level ever.
#pragma once

#include "flow/GamePlayMAnager.h"
#include "foundation/CoinWallet.h"
#include "foundation/RewardedVideoFlow.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

#include <string>

namespace kestrion {

class TapselVideo_LevelMode : public engine::Component {
    KES_COMPONENT(TapselVideo_LevelMode, engine::Component)

public:
    static constexpr int kContinue = 0, kDoubleCoins = 1;

    TapselVideo_LevelMode();

    std::string TAPSELL_KEY;
    std::string LevelFailed_ZONE_ID, DoubleCoin_ZONE_ID;
    engine::Ref<engine::Text> state, state2;
    engine::Ref<engine::Text> ALLCoinTxt;
    engine::Ref<engine::Text> LevelCoinTxt;
    int Mode_ID = 0;
    engine::Ref<engine::GameObject> loading, loading2;
    engine::Ref<engine::GameObject> DoubleRiward_Btn;
    engine::Ref<GamePlayMAnager> GPManager;
    engine::Ref<engine::AudioSource> RiwardSound;

    void Start() override;

    void ReqAndShow(int ID);
    void Request(std::string zone);
    void Show(std::string zone);
    void RiwardWithID(int ID);
    void AddCoin(int value);
    void animateCoinsText(int coin, int value);
    void ErrorBox(std::string txt);

private:
    void Configure();
    bool DoubleCoinsPaid(int levelId) const;

    CoinWallet wallet_;
    RewardedVideoFlow video_;
};

} // namespace kestrion
