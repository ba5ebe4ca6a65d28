// Vibration requests: counted for tests, passed to the gamepad, noted in the log.
#include "platform/android/Vibrator.h"

#include "platform/engine/Engine.h"

namespace android {

void Vibrator::Vibrate(int64_t milliseconds) {
    if (milliseconds <= 0) return;
    ++count_;
    totalMs_ += milliseconds;
    engine_.log().Info("Vibrator: " + std::to_string(milliseconds) + " ms");
    if (rumble) rumble(milliseconds);
}

} // namespace android
