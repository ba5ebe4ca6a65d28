// Making and removing the temporary profile, and turning a stop signal into the end of the run.
#include "app/TemporaryProfile.h"

#include <csignal>
#include <random>
#include <string>

namespace app {

namespace {

// Written by the signal handler, so it can only be a flag of this kind.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void NoteStopSignal(int signal) {
    stopSignal = signal;
}

} // namespace

TemporaryProfile::TemporaryProfile() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path() / "kestrion-profile-";
    // create_directory is false when the name is taken: another run's folder is never shared.
    do
        path_ = base.string() + std::to_string(rd()) + std::to_string(rd());
    while (!std::filesystem::create_directory(path_));
}

TemporaryProfile::~TemporaryProfile() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void EndRunOnSignals(engine::Engine& engine) {
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    engine.OnFrameBegin([] {
        if (int signal = stopSignal) throw RunInterrupted{signal};
    });
}

} // namespace app
