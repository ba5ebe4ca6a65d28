// SDL audio queue fed from the mixer on the main thread.
#include "platform/desktop/AudioOutput.h"

#include "platform/audio/AudioMixer.h"

#include <SDL.h>

namespace desktop {

// Each part of Open is undone only if it succeeded: when the device failed to open, the audio
// subsystem still has to be shut down. The device closes before the subsystem it belongs to.
AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    audioInitialised_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert for the hardware, so Feed can rely on the requested
    // rate and format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        error = std::string("no audio device: ") + SDL_GetError();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::Feed() {
    if (!device_) return;
    constexpr int kBytesPerFrame = 2 * sizeof(float);
    int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kBytesPerFrame;
    // The target is 44100 * 70 / 1000 = 3087 frames, so with 2000 still queued 1087 are rendered.
    // A queue at or past the target gives zero or less, and nothing is added.
    int wanted = kSampleRate * kTargetQueuedMs / 1000 - queued;
    wanted = std::min(wanted, kSampleRate * kMaxChunkMs / 1000);
    if (wanted <= 0) return;
    buffer_.assign(static_cast<size_t>(wanted) * 2, 0.f);
    engine_.Service<engine::AudioMixer>().Render(buffer_.data(), wanted, kSampleRate);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(wanted * kBytesPerFrame));
    framesQueued_ += static_cast<uint64_t>(wanted);
}

} // namespace desktop
