// The storage permission as the platform answers it. Desktops grant it; a script can make the
// next requests be denied, or denied for good. A request is answered through the callback, on
// the desktop at once.
#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace android {

class StoragePermission {
public:
    enum class Answer { Granted, Denied, DeniedForGood };

    explicit StoragePermission(engine::Engine&) {}
    Answer answer = Answer::Granted;
    bool granted() const { return answer == Answer::Granted; }

    // Asks the player; `answered` receives the answer.
    void Request(const std::function<void(Answer)>& answered) {
        ++requests_;
        answered(answer);
    }
    int requests() const { return requests_; }

private:
    int requests_ = 0;
};

} // namespace android
