// The daily reward: claim, server check, countdown.
#include "rewards/DailyReward.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "rewards/ServerTimeAnswer.h"
#include "rewards/TimeManager.h"

#include <cmath>
#include <cstdio>

namespace kestrion {

namespace {

// Pays coins on a claim, then keeps the button shut until server time allows the next one. The
// saved entry keys::_timer carries the state: empty means open, kStandby means claimed but not yet
// stamped, and otherwise it holds the claim's time of day, with its date under keys::_date.
// CheckTime asks TimeManager for the time, updateTime compares dates, and configTimerSettings
// works out the countdown within one date. Update drains that countdown on frame time and, at its
// end, goes back through CheckTime.
constexpr char kGetReward[] = "ﻩﺰﯾﺎﺟ ﺖﻓﺎﯾﺭﺩ";
constexpr char kNotReady[] = "ﺖﺴﯿﻧ ﻩﺩﺎﻣﺁ ﻩﺰﯾﺎﺟ";
constexpr char kChecking[] = "ﻥﺎﻣﺯ ﯽﺳﺭﺮﺑ";
// Stored by rewardClicked before the server has answered. updateTime tests for it before any
// parsing and replaces it with a real time and date, so the period starts at the first successful
// check after the claim.
constexpr char kStandby[] = "Standby";

} // namespace

KES_REFLECT(DailyReward) {
    t.Field("timerButton", &DailyReward::timerButton);
    t.Field("EventLabel", &DailyReward::EventLabel);
    t.Field("timerLabel", &DailyReward::timerLabel);
    t.Field("_progress", &DailyReward::_progress);
    t.Field("hours", &DailyReward::hours);
    t.Field("minutes", &DailyReward::minutes);
    t.Field("seconds", &DailyReward::seconds);
    t.Field("RewardToEarn", &DailyReward::RewardToEarn);
    t.Field("_timerComplete", &DailyReward::_timerComplete);
    t.Field("_timerIsReady", &DailyReward::_timerIsReady);
    t.Field("_startTime", &DailyReward::_startTime);
    t.Field("_endTime", &DailyReward::_endTime);
    t.Field("_remainingTime", &DailyReward::_remainingTime);
    t.Field("_value", &DailyReward::_value);
    t.Field("tcounter", &DailyReward::tcounter);
    t.Field("Timeformat", &DailyReward::Timeformat);
    BindWalletField(t, "CoinValue", &DailyReward::wallet, &CoinWallet::coinText);
    BindWalletField(t, "CoinRiwardSound", &DailyReward::wallet, &CoinWallet::coinSound);
    t.Handler("rewardClicked", &DailyReward::rewardClicked);
    t.Handler("updateTime", &DailyReward::updateTime);
    t.Handler("configTimerSettings", &DailyReward::configTimerSettings);
    t.Handler("setProgressWhereWeLeftOff", &DailyReward::setProgressWhereWeLeftOff);
    t.Handler("validateTime", &DailyReward::validateTime);
    t.Handler("enableButton", &DailyReward::enableButton);
    t.Handler("disableButton", &DailyReward::disableButton);
    t.Handler("TextEnable", &DailyReward::TextEnable);
    t.Handler("AddCoin", &DailyReward::AddCoin);
}

void DailyReward::Start() {
    wallet.ShowBalance();
    if (engine().prefs().GetString(keys::_timer).empty()) {
        engine().log().Info("==> Enableing button");
        _timerComplete = true;
        enableButton();
    } else {
        disableButton();
        StartCoroutine(CheckTime());
    }
}

void DailyReward::Update() {
    // _timerIsReady is not lowered again once configTimerSettings has raised it, so _timerComplete
    // is what holds the countdown still between its end, or a claim, and the next server answer.
    if (!_timerIsReady || _timerComplete || engine().prefs().GetString(keys::_timer).empty())
        return;
    double dt = engine().time().deltaTime;
    // The text counts in milliseconds and the fill in fractions of the period, and both lose the
    // same share: with a 24 hour period, one second takes 1000 from tcounter and 1/86400 from
    // _value.
    tcounter -= dt * 1000;
    TextEnable(1);
    Timeformat = GetRemainingTime(tcounter);
    if (timerLabel) timerLabel->text = Timeformat;
    _value -= static_cast<float>(dt / PeriodSeconds());
    if (_progress) _progress->SetFillAmount(_value);
    if (_value <= 0) {
        validateTime();
        // Makes Update return early from the next frame on, so one countdown starts one check.
        // configTimerSettings clears the flag again if the server finds time left on the same
        // date.
        _timerComplete = true;
    }
}

void DailyReward::rewardClicked() {
    engine().log().Info("==> Claim Button Clicked");
    // The claim is saved before the request goes out, so a failed request does not reopen the
    // reward: the next Start finds a non-empty entry and checks the time instead.
    engine().prefs().SetString(keys::_timer, kStandby);
    StartCoroutine(CheckTime());
    if (_timerComplete) AddCoin(RewardToEarn);
}

engine::Routine DailyReward::CheckTime() {
    disableButton();
    ShowLabel(kChecking);
    engine().log().Info("==> Checking for new time");
    TimeManager* clock = TimeManager::sharedInstance.get();
    if (clock) co_await clock->getTime();
    // The manager may have left with its scene while the request ran.
    clock = TimeManager::sharedInstance.get();
    // The saved entry is left as it is, so a later check starts from the same state.
    if (!clock || !clock->hasServerTime()) {
        engine().log().Info("==> No server time yet: the reward stays closed");
        co_return;
    }
    updateTime();
    engine().log().Info("==> Time check complete!");
}

void DailyReward::updateTime() {
    TimeManager* clock = TimeManager::sharedInstance.get();
    if (!clock || !clock->hasServerTime()) return;
    prefs::PrefStore& store = engine().prefs();
    std::string timer = store.GetString(keys::_timer);
    if (timer == kStandby) {
        store.SetString(keys::_timer, clock->getCurrentTimeNow());
        store.SetInt(keys::_date, clock->getCurrentDateNow());
        engine().log().Info("Day had passed - configuring now");
        configTimerSettings();
    } else if (!timer.empty()) {
        int stored = store.GetInt(keys::_date);
        int today = clock->getCurrentDateNow();
        // A later date opens the reward without looking at the time of day, which leaves
        // configTimerSettings to subtract two times of the same date.
        if (today > stored) {
            engine().log().Info("Day has passed");
            _timerComplete = true;
            enableButton();
        } else if (today == stored) {
            engine().log().Info("Same Day - configuring now");
            configTimerSettings();
        } else {
            // The stored date lies ahead of the server's: nothing changes, and the button stays as
            // CheckTime disabled it.
            engine().log().Info("error with date");
        }
    } else {
        engine().log().Info("Day had passed - configuring now");
        configTimerSettings();
    }
}

void DailyReward::configTimerSettings() {
    TimeManager* clock = TimeManager::sharedInstance.get();
    auto claimed = ParseTimeSpanSeconds(engine().prefs().GetString(keys::_timer));
    auto now = clock ? ParseTimeSpanSeconds(clock->getCurrentTimeNow()) : std::nullopt;
    if (!claimed || !now) {
        // A stored claim time that cannot be read would keep the reward shut for good.
        engine().log().Warning("The stored claim time \"" +
                               engine().prefs().GetString(keys::_timer) +
                               "\" is not a time of day: the reward opens");
        _timerComplete = true;
        enableButton();
        return;
    }
    _startTime = static_cast<double>(*claimed);
    _endTime = PeriodSeconds();
    // Both times are seconds into the day. Claimed at 18:00:00 and checked at 20:00:00 with a 24
    // hour period: 72000 - 64800 = 7200 elapsed and 79200 left, so tcounter becomes 79200000 and
    // the fill 79200 / 86400, about 0.92.
    double elapsed = static_cast<double>(*now) - _startTime;
    _remainingTime = _endTime - elapsed;
    tcounter = _remainingTime * 1000;
    setProgressWhereWeLeftOff();
    // Two times of one date are less than 24 hours apart, so a 24 hour period opens through the
    // date test in updateTime instead. A 2 hour period claimed at 10:00:00 opens here from
    // 12:00:00 on.
    if (elapsed >= _endTime) {
        _timerComplete = true;
        enableButton();
    } else {
        _timerComplete = false;
        disableButton();
        _timerIsReady = true;
    }
}

void DailyReward::setProgressWhereWeLeftOff() {
    // Equal to _remainingTime / _endTime. With exactly zero seconds left the divisor becomes
    // infinite, which gives a fill of 0.
    _value = (1.f / static_cast<float>(_endTime)) / (1.f / static_cast<float>(_remainingTime));
    if (_progress) _progress->SetFillAmount(_value);
}

void DailyReward::validateTime() {
    engine().log().Info("==> Validating time to make sure no speed hack!");
    StartCoroutine(CheckTime());
}

void DailyReward::enableButton() {
    if (timerButton) timerButton->SetEnabled(true);
    TextEnable(0);
    ShowLabel(kGetReward);
}

void DailyReward::disableButton() {
    if (timerButton) timerButton->SetEnabled(false);
    TextEnable(0);
    ShowLabel(kNotReady);
}

// The two labels take turns: 1 shows the countdown, other values show the message. enableButton
// and disableButton switch to the message, and Update switches back on each frame that counts
// down.
void DailyReward::TextEnable(int state) {
    if (timerLabel) timerLabel->gameObject().SetActive(state == 1);
    if (EventLabel) EventLabel->gameObject().SetActive(state != 1);
}

// Drops the fraction of a second, so 5025900 ms becomes 5025 s and reads 01:23:45. A negative
// input reads 00:00:00.
std::string DailyReward::GetRemainingTime(double milliseconds) {
    // Whole days are not shown: 25 hours left reads 01:00:00.
    auto total = static_cast<long long>(std::max(0.0, milliseconds) / 1000);
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60,
                  total % 60);
    return text;
}

double DailyReward::PeriodSeconds() const {
    // The period as the text hours:minutes:seconds would read; never zero, so the fill and the
    // countdown stay finite.
    double period = hours * 3600.0 + minutes * 60.0 + seconds;
    return period > 0 ? period : 1;
}

void DailyReward::ShowLabel(const char* text) {
    if (EventLabel) EventLabel->text = text;
}

} // namespace kestrion
