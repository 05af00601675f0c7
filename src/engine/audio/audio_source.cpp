/*
 * Follows a clip by counting real time against its length, with a Voice that exists from Play
 * until Stop or the clip's end.
 */
#include "engine/audio/audio_source.h"

#include "platform/sound_output.h"

namespace tf {

AudioSource::AudioSource() = default;
// Defined here because destroying the unique_ptr members needs the complete Voice type.
AudioSource::~AudioSource() = default;

void AudioSource::Play(AudioClip clip, bool looping) {
  Stop();
  ++plays;
  current = std::move(clip);
  loop = voiceLoops = looping;
  if (current) voice = std::make_unique<Voice>(*current.sound, loop, gain);
}

void AudioSource::Stop() {
  voice.reset();
  elapsed = 0;
  paused = false;
}

void AudioSource::SetPaused(bool value) {
  if (!voice) return;
  paused = value;
  voice->SetPaused(paused);
}

void AudioSource::SetVolume(float value) {
  gain = Clamp01(value);
  if (voice) voice->SetVolume(gain);
}

void AudioSource::OnUpdate() {
  if (!IsPlaying()) return;
  elapsed += Time::kRealDelta;
  if (elapsed < current.length()) return;
  if (loop) {
    elapsed -= current.length();
    return;
  }
  // Moved out before Stop, which would otherwise destroy the voice and cut its tail. A voice
  // started as looping is left for Stop to end.
  if (!voiceLoops) ringingOut = std::move(voice);
  Stop();
}

}  // namespace tf
