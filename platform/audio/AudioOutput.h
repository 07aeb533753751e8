#pragma once

#include <SDL.h>

#include <string>

namespace wt {

class VoiceMixer;

// The SDL audio device: 48 kHz float stereo, filled from the mixer on SDL's audio
// thread. Everything that touches the mixer from the game's thread holds Lock.
class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // False, with the reason in error(), when no device can be opened.
    bool Open(VoiceMixer& mixer);
    bool isOpen() const { return device_ != 0; }
    const std::string& error() const { return error_; }

    // Keeps the audio thread out of the mixer while it lives.
    class Lock {
    public:
        explicit Lock(const AudioOutput& output) : device_(output.device_) {
            if (device_) SDL_LockAudioDevice(device_);
        }
        ~Lock() {
            if (device_) SDL_UnlockAudioDevice(device_);
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };

private:
    bool OpenDevice(VoiceMixer& mixer);
    static void Fill(void* mixer, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    std::string error_;
};

} // namespace wt
