// Fetching and keeping the server's date and time.
#include "rewards/TimeManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/http/Client.h"
#include "rewards/ServerTimeAnswer.h"

namespace kestrion {

// Keeps one live clock across scenes and fills it from a single HTTP answer. Awake decides which
// instance is the shared one, Start makes that one fetch, and getTime stores the date and time
// after every check has passed. The values stay as received and do not tick on between fetches.
engine::Ref<TimeManager> TimeManager::sharedInstance;

KES_REFLECT(TimeManager) {
    t.Field("_url", &TimeManager::_url);
    t.Field("_timeData", &TimeManager::_timeData);
    t.Field("_currentDate", &TimeManager::_currentDate);
    t.Field("_currentTime", &TimeManager::_currentTime);
    t.Field("EventText", &TimeManager::EventText);
}

void TimeManager::Awake() {
    if (TimeManager* live = sharedInstance.get(); live && live != this) {
        // The menu scene makes a new one on every visit; the live one keeps its clock but
        // reports failures on this visit's text element.
        if (EventText) live->EventText = EventText;
        // Only the newcomer's object goes; sharedInstance still points to the live one.
        engine().world().Destroy(gameObject());
        return;
    }
    sharedInstance = this;
    engine().world().DontDestroyOnLoad(gameObject());
}

void TimeManager::Start() {
    // A duplicate that Awake has marked for destruction must not send a second request.
    if (sharedInstance.get() == this) StartCoroutine(getTime());
}

void TimeManager::OnDestroy() {
    // A destroyed duplicate must leave the live instance's reference alone, hence the comparison.
    if (sharedInstance.get() == this) sharedInstance = nullptr;
}

int32_t TimeManager::getCurrentDateNow() const {
    // Before the first good answer the date is empty, which DateNumber refuses, giving 0.
    return DateNumber(_currentDate).value_or(0);
}

engine::Routine TimeManager::getTime() {
    auto request = engine().http().Get(_url);
    co_await engine::WaitUntilDone(request);
    if (!request->succeeded()) {
        engine().log().Info("Error: " + request->error());
        ReportNoAnswer();
        co_return;
    }
    std::string why;
    // A body is parsed only with status 200, as an error page is no time answer; otherwise the
    // comma expression sets `why` and yields nothing.
    auto answer = request->status() == 200
                      ? ReadServerTimeAnswer(request->text(), why)
                      : (why = "status " + std::to_string(request->status()), std::nullopt);
    if (!answer) {
        engine().log().Info("Error: the server time answer was not usable: " + why);
        ReportNoAnswer();
        co_return;
    }
    // All members are written after the last exit, so a failure leaves the previous set whole.
    _timeData = request->text();
    engine().log().Info("The date is : " + answer->date);
    engine().log().Info("The time is : " + answer->time);
    _currentDate = answer->date;
    _currentTime = answer->time;
}

void TimeManager::ReportNoAnswer() {
    if (!EventText) return;
    EventText->text = kCheckInternet;
    EventText->gameObject().SetActive(true);
}

} // namespace kestrion
