#include "AudioOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "PcmClip.h"
#include "VoiceMixer.h"

namespace wt {
namespace {
constexpr Uint16 kBufferFrames = 1024; // about 21 ms: low latency without starving on a busy frame

// ALSA prints its own complaints straight to stderr when a machine has no sound
// card; the game says it once in its log instead, with SDL's reason.
int MuteStderr() {
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    return saved;
}

void RestoreStderr(int saved) {
    if (saved < 0) return;
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
}

} // namespace

AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open(VoiceMixer& mixer) {
    const int savedStderr = MuteStderr();
    const bool opened = OpenDevice(mixer);
    RestoreStderr(savedStderr);
    return opened;
}

bool AudioOutput::OpenDevice(VoiceMixer& mixer) {
    // The window may have started SDL already; the subsystem is counted, so each owner quits its own.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = PcmClip::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = VoiceMixer::kChannels;
    want.samples = kBufferFrames;
    want.callback = &AudioOutput::Fill;
    want.userdata = &mixer;
    // No allowed changes: SDL converts to whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        error_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::Fill(void* mixer, Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * VoiceMixer::kChannels);
    static_cast<VoiceMixer*>(mixer)->Render(reinterpret_cast<float*>(stream), frames);
}

} // namespace wt
