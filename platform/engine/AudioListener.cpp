/*
 * Forwards the static volume and pause calls to the current engine's mixer, which holds both
 * values and is created on demand.
 */
#include "AudioListener.h"

#include "AudioMixer.h"

namespace wt {

float AudioListener::volume() { return AudioMixer::Current().volume(); }
void AudioListener::SetVolume(float volume) { AudioMixer::Current().SetVolume(volume); }
bool AudioListener::pause() { return AudioMixer::Current().paused(); }
void AudioListener::SetPause(bool pause) { AudioMixer::Current().SetPaused(pause); }

} // namespace wt
