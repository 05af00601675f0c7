#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/result.h"

namespace tf {

/// The sound device, open while this lives. With none, or with no device, voices are silent and cost nothing.
/// It must outlive every Sound that has played.
class SoundOutput {
 public:
  SoundOutput();
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  /// Once a frame: starts the voices whose music has been decoded meanwhile.
  void Update();
  /// Holds all sound where it is, as while the window is minimised.
  void SetSuspended(bool suspended);
};

/// An Ogg Vorbis file. An effect is decoded when first played and then kept. Music, which is any long sound, is decoded
/// on another thread and kept only while it plays.
class Sound {
 public:
  struct Samples;

  /// Reads the length alone, or says what is wrong with the file.
  static Result<Sound> Load(const std::filesystem::path& file);

  float seconds() const { return length; }
  bool IsMusic() const;

 private:
  friend class Voice;

  std::shared_ptr<Samples> Decode();

  std::filesystem::path file;
  float length = 0;
  std::weak_ptr<Samples> inUse;
  std::shared_ptr<Samples> kept;
};

/// One playing of a sound from its start, heard until it ends or this is destroyed. When the channels run out an effect
/// goes unheard; music has channels of its own.
class Voice {
 public:
  Voice(Sound& sound, bool loop, float volume);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  /// From 0 to 1.
  void SetVolume(float volume);
  void SetPaused(bool paused);

 private:
  friend class SoundOutput;

  /// False while the samples are still being decoded.
  bool TryStart();
  bool HoldsChannel() const;
  void ApplyPause() const;

  std::shared_ptr<Sound::Samples> samples;
  bool music;
  bool loop;
  float volume;
  bool paused = false;
  int channel = -1;
};

}  // namespace tf
