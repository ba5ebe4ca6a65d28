// The storage permission as the platform answers it. Desktops grant it; a script can make the
// next requests be denied, or denied for good.
#pragma once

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
};

} // namespace android
