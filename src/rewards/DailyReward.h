// The daily reward button of the shop page: pays `RewardToEarn` coins, then stays closed for
// the period (`hours`:`minutes`:`seconds`) measured on the server's clock. The countdown runs
// on the frame clock, and its end asks the server again before the reward opens.
#pragma once

#include "foundation/CoinWallet.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace kestrion {

class DailyReward : public engine::Component {
    KES_COMPONENT(DailyReward, engine::Component)

public:
    DailyReward() : wallet(*this) {}

    engine::Ref<engine::Button> timerButton;
    engine::Ref<engine::Text> EventLabel;
    engine::Ref<engine::Text> timerLabel;
    engine::Ref<engine::Image> _progress;
    int hours = 24;
    int minutes = 0;
    int seconds = 0;
    int RewardToEarn = 100;

    bool _timerComplete = false;
    bool _timerIsReady = false;
    // Time spans, in seconds.
    double _startTime = 0;
    double _endTime = 0;
    double _remainingTime = 0;
    float _value = 1;
    double tcounter = 0; // milliseconds left
    std::string Timeformat;

    CoinWallet wallet; // "CoinValue" and "CoinRiwardSound"

    void Start() override;
    void Update() override;

    void rewardClicked();
    engine::Routine CheckTime();
    void updateTime();
    void configTimerSettings();
    void setProgressWhereWeLeftOff();
    void validateTime();
    void enableButton();
    void disableButton();
    void TextEnable(int state);
    static std::string GetRemainingTime(double milliseconds);
    void AddCoin(int value) { wallet.AddCoin(value); }
    void animateCoinsText(int coin, int value) { wallet.animateCoinsText(coin, value); }

private:
    double PeriodSeconds() const;
    void ShowLabel(const char* text);
};

} // namespace kestrion
