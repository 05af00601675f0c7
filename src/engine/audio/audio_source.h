#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tf {

class Voice;

/// Plays one clip at a time. Its state and position follow the engine's real time and never the device, so they are the
/// same with no sound at all.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  /// Starts `clip` from its beginning in place of what was playing. With no clip it only stops.
  void Play(AudioClip clip, bool looping);
  /// Rewinds to 0 and keeps the clip.
  void Stop();
  void SetPaused(bool value);
  /// What was looping ends with its current round.
  void UnLoop() { loop = false; }

  const AudioClip& clip() const { return current; }
  bool IsPlaying() const { return voice && !paused; }
  /// Neither playing nor paused part-way.
  bool IsFree() const { return !voice; }
  bool IsLooping() const { return loop; }
  /// Seconds into the clip.
  float position() const { return static_cast<float>(elapsed); }
  /// How many times it has been started.
  int playCount() const { return plays; }

  float volume() const { return gain; }
  /// Held to [0, 1].
  void SetVolume(float value);

 private:
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

  AudioClip current;
  std::unique_ptr<Voice> voice;
  // The device runs a buffer behind the engine, so a clip that has ended here must not be cut off there.
  std::unique_ptr<Voice> ringingOut;
  double elapsed = 0;
  float gain = 1;
  int plays = 0;
  bool loop = false;
  bool voiceLoops = false;
  bool paused = false;
};

/// One playing of a clip. It lets go of its source when that ends or goes on to another sound.
class Playback {
 public:
  Playback() = default;
  explicit Playback(AudioSource& source) : held(&source), playCount(source.playCount()) {}

  AudioSource* source() const {
    return held && held->playCount() == playCount && !held->IsFree() ? held.Get() : nullptr;
  }
  explicit operator bool() const { return source() != nullptr; }
  void Stop() const {
    if (AudioSource* playing = source()) playing->Stop();
  }

 private:
  Ref<AudioSource> held;
  int playCount = 0;
};

}  // namespace tf
